// The form base: a top-level window made from a description of the window and a table
// of controls. Behaviour lives in event handlers the derived form assigns.
//
// The description and the table are designed at 96 dpi; the form lays itself out from
// them at the DPI of its window, and again when it moves to a monitor of another DPI.
//
// A derived form declares its controls as members, passes their table to create() at
// the end of its constructor, and calls hide() in its destructor when its OnHide
// handler must still run: the base cannot call into a destroyed derived form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "picture/dpi_scaling.h"
#include "ui/application.h"
#include "ui/color.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/font.h"
#include "ui/handles.h"
#include "ui/window.h"

namespace ui {

class Button;

enum class BorderStyle { None, Single, Dialog, Sizeable };
enum class FormPosition { Designed, ScreenCenter };
enum class WindowState { Normal, Minimized, Maximized };

struct BorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

struct FormDesign {
    std::string name;
    std::wstring caption;
    Place place;  // left and top are used when placed as designed
    int clientWidth = 0;
    int clientHeight = 0;
    BorderStyle border = BorderStyle::Sizeable;
    BorderIcons icons;
    FormPosition position = FormPosition::Designed;
    WindowState state = WindowState::Normal;
    bool stayOnTop = false;
    COLORREF color = kButtonFace;
    FontStyle font;
};

class Form : public Component, public BaseWindow<Form> {
  public:
    Form(Application& application, FormDesign design);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& application() const { return application_; }

    void show();
    void hide();
    // Raises OnClose and hides the form; closing the main form ends the program and
    // closing a modal form ends its modal display.
    void close();
    // Shows the form with the other forms disabled until it closes; the modal result.
    int showModal();
    bool visible() const;
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) { modalResult_ = result; }

    std::wstring caption() const;
    void setCaption(const std::wstring& caption);
    // In pixels at the form's DPI, as the positions and sizes below.
    int clientWidth() const;
    int clientHeight() const;
    void setClientSize(int width, int height);
    RECT bounds() const;
    void setBounds(int left, int top, int width, int height);
    BorderStyle borderStyle() const { return design_.border; }
    void setBorderStyle(BorderStyle border);
    WindowState windowState() const;
    void setWindowState(WindowState state);
    FormPosition position() const { return design_.position; }
    void setPosition(FormPosition position) { design_.position = position; }
    void setStayOnTop(bool stayOnTop);
    // Scales the designed font and every control's designed place and font by
    // multiplier/divisor, and lays the controls out again.
    void scaleBy(int multiplier, int divisor);
    // The DPI the form is laid out for: its window's.
    int dpi() const { return dpi_; }
    // Lays the controls out for `dpi`, as a move to a monitor of that DPI does; the
    // window's own size is the system's to suggest.
    void applyDpi(int dpi);
    COLORREF color() const { return resolveColor(design_.color); }
    void setColor(COLORREF color);
    const FontStyle& font() const { return design_.font; }
    HFONT fontHandle() const { return font_.get(); }

    Event OnCreate, OnShow, OnHide, OnClose;
    // Keeps a child window that is not a control of the table over the whole client area.
    void alignToClient(HWND child);
    // Puts a child window at a fixed place of the client area, no longer kept over all of it.
    void placeChild(HWND child, const RECT& place);
    // Destroys the window and its child windows ahead of the form's members; the form
    // leaves the application first, as a form that is being torn down.
    void destroyWindow();

    // Enter, Esc and the dialog keys for this form; true when the message was used.
    bool handleDialogKey(MSG& message);
    Control* controlOf(HWND window) const;
    // Every control of the form, nested ones included, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    void forget(Control& control);

    // Used by the window procedure: a failed handler is the application's error report.
    LRESULT handleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void reportFailure() { application_.reportCurrentException(); }

  protected:
    // Makes the window and its controls, then raises OnCreate.
    void create(const std::vector<ControlRow>& controls);

  private:
    void createChildren(const std::vector<ControlRow>& controls, Control* parent, HWND window);
    Button* findButton(bool ControlProps::*role) const;
    HWND firstTabStop() const;
    bool paintBackground(HDC dc);
    LRESULT controlColors(HDC dc, HWND control);
    DWORD windowStyle() const;
    DWORD windowExtendedStyle() const;
    void makeBackgroundBrush();
    void takeSuggestedRect(const RECT& suggested);

    Application& application_;
    FormDesign design_;
    int dpi_ = picture::kDesignDpi;
    OwnedFont font_;
    OwnedBrush ownBrush_;
    HBRUSH background_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<HWND> clientAligned_;
    HWND lastFocus_ = nullptr;
    bool shownBefore_ = false;
    bool modal_ = false;
    int modalResult_ = 0;
    int nextId_ = 100;
};

}  // namespace ui
