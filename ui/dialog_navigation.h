// How a form answers the keyboard as a dialog does: Enter presses the default button (or
// the focused one), Esc the cancel button, Tab, the arrows and the labels' mnemonics move
// the focus, and the focus comes back to where it was when the form is activated again.
#pragma once

#include <windows.h>

#include "ui/button.h"
#include "ui/form_layout.h"

namespace ui {

class DialogNavigation {
  public:
    // `layout` holds the form's controls; it outlives the navigation.
    explicit DialogNavigation(const FormLayout& layout) : layout_(layout) {}

    // A queued message for `form`; true when it was used.
    bool handleKey(HWND form, MSG& message) const;
    // WM_ACTIVATE: remembers the focus on the way out and gives it back on the way in.
    void activated(HWND form, WPARAM wparam);
    // The answer to DM_GETDEFID.
    LRESULT defaultId() const;
    // WM_NEXTDLGCTL: the focus goes to the given control, or to the next (or previous)
    // one that takes it; an edit box's text is selected, as in a dialog. A label's
    // mnemonic sends it twice, to the label and then on: from a label the focus goes to
    // the control the table declares after it, the one it labels.
    void moveFocus(HWND form, WPARAM wparam, LPARAM lparam) const;

  private:
    Button* findButton(bool ControlProps::*role) const;

    const FormLayout& layout_;
    HWND lastFocus_ = nullptr;
};

}  // namespace ui
