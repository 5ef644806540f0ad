// The form base: a top-level window made from a description of the window and a table
// of controls. Behaviour lives in event handlers the derived form assigns.
//
// The description and the table are designed at 96 dpi; the form lays itself out from
// them at the DPI of its window, and again when it moves to a monitor of another DPI.
// Its frame is FormChrome's, its controls' layout FormLayout's, its keyboard handling
// DialogNavigation's; the form ties them to its window and to the application.
//
// A derived form declares its controls as members, passes their table to create() at
// the end of its constructor, and calls hide() in its destructor when its OnHide
// handler must still run: the base cannot call into a destroyed derived form.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/application_form.h"
#include "ui/brush.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/control_host.h"
#include "ui/dialog_navigation.h"
#include "ui/form_chrome.h"
#include "ui/form_design.h"
#include "ui/form_layout.h"
#include "ui/main_menu.h"
#include "ui/window.h"

namespace ui {

class Form : public Component, public BaseWindow<Form>, public ApplicationForm, public ControlHost {
  public:
    Form(Application& application, FormDesign design);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& application() const { return application_; }
    HWND handle() const override { return BaseWindow::handle(); }

    void show() override;
    void hide();
    // Raises OnClose and hides the form; closing the main form ends the program and
    // closing a modal form ends its modal display.
    void close() override;
    // Shows the form with the other forms disabled until it closes; the modal result.
    int showModal();
    bool visible() const override;
    int modalResult() const { return modalResult_; }
    void setModalResult(int result) override { modalResult_ = result; }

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
    // Makes the form a disabled child of another program's window, with that window's
    // styles: how a host shows it inside a window it was handed.
    void embedAsChild(HWND parent);
    WindowState windowState() const;
    void setWindowState(WindowState state);
    FormPosition position() const { return design_.position; }
    void setPosition(FormPosition position) { design_.position = position; }
    void setStayOnTop(bool stayOnTop);
    // Scales the designed font and every control's designed place and font by
    // multiplier/divisor, and lays the controls out again.
    void scaleBy(int multiplier, int divisor);
    // The DPI the form is laid out for: its window's.
    int dpi() const override { return layout_.dpi(); }
    // Lays the controls out for `dpi`, as a move to a monitor of that DPI does; the
    // window's own size is the system's to suggest.
    void applyDpi(int dpi);
    COLORREF color() const { return resolveColor(design_.color); }
    void setColor(COLORREF color);
    const FontStyle& font() const override { return design_.font; }
    HFONT fontHandle() const override { return layout_.fontHandle(); }
    picture::Size growth() const override { return layout_.growth(); }

    Event OnCreate, OnShow, OnHide, OnClose;
    // After the form has been laid out again for a new DPI (a move to another monitor):
    // what it shows at a size of its own, such as a list's images, follows here.
    Event OnDpiChanged;
    // Asked before the form closes; clearing `canClose` keeps it open.
    std::function<void(Component& sender, bool& canClose)> OnCloseQuery;
    // Files and folders dropped onto the form from the shell; the form takes drops only
    // when this is set before create().
    std::function<void(Component& sender, const std::vector<std::filesystem::path>& files)>
        OnDropFiles;
    // The menu bar's item of that name; nullptr when there is none.
    MenuItem* menuItem(const std::string& name) const { return menu_.item(name); }
    // The menu bar's one list of items made at run time (MainMenu::setList).
    void setMenuList(const std::string& before, const std::vector<std::wstring>& captions,
                     std::function<void(std::size_t)> onClick) {
        menu_.setList(before, captions, std::move(onClick));
    }
    // Keeps a child window that is not a control of the table over the whole client area.
    void alignToClient(HWND child);
    // Puts a child window at a fixed place of the client area, no longer kept over all of it.
    void placeChild(HWND child, const RECT& place);
    // Destroys the window and its child windows ahead of the form's members; the form
    // leaves the application first, as a form that is being torn down.
    void destroyWindow();

    bool handleDialogKey(MSG& message) override;
    Control* controlOf(HWND window) const { return layout_.controlOf(window); }
    // Every control of the form, nested ones included, in creation order.
    const std::vector<Control*>& controls() const { return layout_.controls(); }
    void forget(Control& control) override { layout_.forget(control); }

    // Used by the window procedure: a failed handler is the application's error report.
    LRESULT handleMessage(UINT message, WPARAM wparam, LPARAM lparam);
    void reportFailure() { application_.reportCurrentException(); }

  protected:
    // Makes the window, its menu bar and its controls, then raises OnCreate.
    void create(const std::vector<ControlRow>& controls, const std::vector<MenuRow>& menu = {});

  private:
    bool paintBackground(HDC dc);
    LRESULT controlColors(HDC dc, HWND control);
    void takeSuggestedRect(const RECT& suggested);

    Application& application_;
    FormDesign design_;
    FormChrome chrome_{design_};
    FormLayout layout_{design_.font};
    DialogNavigation navigation_{layout_};
    MainMenu menu_;
    Brush background_{design_.color};
    bool shownBefore_ = false;
    bool modal_ = false;
    int modalResult_ = 0;
};

}  // namespace ui
