// The frame around a form's client area: border, caption icons, window state and
// stay-on-top, kept in step between the form's description and its window. The window's
// styles are written here and nowhere else, also when a host embeds the form.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/form_design.h"

namespace ui {

class FormChrome {
  public:
    // `design` is the form's own description; it outlives the chrome.
    explicit FormChrome(FormDesign& design) : design_(design) {}

    DWORD style() const;
    DWORD extendedStyle() const;

    void setBorderStyle(HWND window, BorderStyle border);
    // The window takes the parent's styles, as a disabled child of it.
    void embedAsChild(HWND window, HWND parent);
    WindowState windowState(HWND window) const;
    void setWindowState(HWND window, WindowState state);
    void setStayOnTop(HWND window, bool stayOnTop);
    // The ShowWindow command for the designed state.
    int showCommand() const;

  private:
    struct Styles {
        DWORD style;
        DWORD extendedStyle;
    };
    // The one setter: the window's styles from the description (or the embedding), with
    // `kept` of the current style added.
    void applyStyles(HWND window, DWORD kept) const;

    FormDesign& design_;
    // Set while the form is embedded in another program's window: that window's styles.
    std::optional<Styles> embedded_;
};

}  // namespace ui
