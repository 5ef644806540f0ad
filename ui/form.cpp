#include "ui/form.h"

#include <utility>

#include "ui/dpi.h"
#include "ui/dropped_files.h"
#include "ui/geometry.h"

namespace ui {
namespace {

constexpr wchar_t kFormClass[] = L"GlimmerForm";

}  // namespace

Form::Form(Application& application, FormDesign design)
    : application_(application), design_(std::move(design)) {
    setName(design_.name);
    application_.addForm(*this);
}

Form::~Form() { application_.removeForm(*this); }

// The window is made without a size: its DPI is known once it exists on its monitor.
void Form::create(const std::vector<ControlRow>& controls, const std::vector<MenuRow>& menu) {
    const RECT placed{design_.place.left, design_.place.top, design_.place.left, design_.place.top};
    createWindow(kFormClass, {application_.handle(), placed, chrome_.style(),
                              chrome_.extendedStyle(), design_.caption.c_str()});
    layout_.setDpi(windowDpi(handle()));
    if (!menu.empty()) menu_.create(handle(), menu);
    setClientSize(picture::scaleToDpi(design_.clientWidth, dpi()),
                  picture::scaleToDpi(design_.clientHeight, dpi()));
    layout_.setDesignedClient({design_.clientWidth, design_.clientHeight});
    layout_.createControls(*this, handle(), controls);
    if (OnDropFiles) ::DragAcceptFiles(handle(), TRUE);
    raise(OnCreate, *this);
}

void Form::applyDpi(int dpi) { layout_.setDpi(dpi); }

void Form::scaleBy(int multiplier, int divisor) { layout_.scaleBy(multiplier, divisor); }

// A borderless form (the full-screen saver) keeps the place its owner gave it.
void Form::takeSuggestedRect(const RECT& suggested) {
    if (design_.border == BorderStyle::None) return;
    ::SetWindowPos(handle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setColor(COLORREF color) {
    // The colour is kept beside the brush because controlColors reads it through color() for the
    // text background.
    design_.color = color;
    background_ = Brush(color);
    ::InvalidateRect(handle(), nullptr, TRUE);
}

void Form::destroyWindow() {
    application_.removeForm(*this);
    BaseWindow::destroyWindow();
}

void Form::alignToClient(HWND child) {
    layout_.alignToClient(child, {clientWidth(), clientHeight()});
}

void Form::placeChild(HWND child, const RECT& place) { layout_.placeChild(child, place); }

// A window can be visible before its first show (a preview copies its parent's
// visible style): the first show still raises OnShow.
void Form::show() {
    // A form already on show just comes to the front, without a second OnShow.
    if (visible() && shownBefore_) {
        ::BringWindowToTop(handle());
        return;
    }
    if (!shownBefore_) {
        shownBefore_ = true;
        // Done on the first show only, so a form that is hidden and shown again stays where it was
        // moved.
        if (design_.position == FormPosition::ScreenCenter) centerOnScreen(handle());
    }
    // Raised before the window appears, so changes a handler makes are there when it is first
    // drawn.
    raise(OnShow, *this);
    if (this == application_.mainForm()) application_.showTaskbarButton();
    ::ShowWindow(handle(), chrome_.showCommand());
}

void Form::hide() {
    if (!visible()) return;
    raise(OnHide, *this);
    ::ShowWindow(handle(), SW_HIDE);
}

void Form::close() {
    if (modal_) {
        if (modalResult_ == 0) modalResult_ = IDCANCEL;
        return;  // showModal raises OnClose as the display ends
    }
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(*this, canClose);
    if (!canClose) return;
    raise(OnClose, *this);
    hide();
    if (this == application_.mainForm()) application_.terminate();
}

// Runs a message loop of its own until modalResult_ is nonzero or the program quits, with the
// other visible forms disabled meanwhile.
int Form::showModal() {
    std::vector<HWND> disabled;
    for (ApplicationForm* form : application_.forms()) {
        // Forms that are already disabled are left out, so nesting works: if A is disabled by
        // modal B and B opens modal C, closing C enables B again but not A.
        if (form == this || !form->visible() || !::IsWindowEnabled(form->handle())) continue;
        ::EnableWindow(form->handle(), FALSE);
        disabled.push_back(form->handle());
    }
    const HWND active = ::GetActiveWindow();
    modal_ = true;
    // Cleared before show(), because a result left from an earlier display would end the loop at
    // once, and clearing it later would lose one set by an OnShow handler.
    modalResult_ = 0;
    show();
    while (modalResult_ == 0) {
        if (!application_.handleNextMessage()) {
            ::PostQuitMessage(0);  // the outer loop must end too
            break;
        }
    }
    // modal_ is still set here, so a handler that calls close() returns early instead of raising
    // OnClose again.
    raise(OnClose, *this);
    // Comes before hide(): with the other forms still disabled, Windows could activate another
    // program's window when this one disappears.
    for (HWND window : disabled) ::EnableWindow(window, TRUE);
    hide();
    modal_ = false;
    if (active) ::SetActiveWindow(active);
    return modalResult_;
}

// The handle is tested first because the constructor registers the form before create makes its
// window.
bool Form::visible() const { return handle() && ::IsWindowVisible(handle()); }

std::wstring Form::caption() const { return windowText(handle()); }

void Form::setCaption(const std::wstring& caption) { ::SetWindowTextW(handle(), caption.c_str()); }

int Form::clientWidth() const {
    // A client rectangle starts at 0,0, so its right edge is the width; it stays 0 if the call
    // fails.
    RECT client{};
    ::GetClientRect(handle(), &client);
    return client.right;
}

int Form::clientHeight() const {
    RECT client{};
    ::GetClientRect(handle(), &client);
    return client.bottom;
}

void Form::setClientSize(int width, int height) {
    const RECT outer = windowRectForClient(
        {width, height}, static_cast<DWORD>(::GetWindowLongPtrW(handle(), GWL_STYLE)),
        static_cast<DWORD>(::GetWindowLongPtrW(handle(), GWL_EXSTYLE)), dpi());
    int outerHeight = outer.bottom - outer.top;
    ::SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outerHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar takes its rows from the client area, as many as its items need at
    // this width: the height is made up once they are known.
    if (::GetMenu(handle()) && clientHeight() != height) {
        outerHeight += height - clientHeight();
        ::SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outerHeight,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

RECT Form::bounds() const {
    RECT bounds{};
    ::GetWindowRect(handle(), &bounds);
    return bounds;
}

void Form::setBounds(int left, int top, int width, int height) {
    ::SetWindowPos(handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setBorderStyle(BorderStyle border) { chrome_.setBorderStyle(handle(), border); }

void Form::embedAsChild(HWND parent) { chrome_.embedAsChild(handle(), parent); }

WindowState Form::windowState() const { return chrome_.windowState(handle()); }

void Form::setWindowState(WindowState state) { chrome_.setWindowState(handle(), state); }

void Form::setStayOnTop(bool stayOnTop) { chrome_.setStayOnTop(handle(), stayOnTop); }

bool Form::handleDialogKey(MSG& message) {
    return menu_.translate(handle(), message) || navigation_.handleKey(handle(), message);
}

bool Form::paintBackground(HDC dc) {
    RECT client{};
    ::GetClientRect(handle(), &client);
    ::FillRect(dc, &client, background_.get());
    // Tells the system that the background is erased, so it does not erase it again.
    return true;
}

// Sets the colours for a child about to paint itself. A window that is not one of the form's
// controls gets the form's own text colour.
LRESULT Form::controlColors(HDC dc, HWND window) {
    const Control* control = controlOf(window);
    ::SetTextColor(dc, control ? control->textColor() : resolveColor(design_.font.color));
    ::SetBkColor(dc, color());
    ::SetBkMode(dc, TRANSPARENT);
    // The child's background is filled with this brush, the one paintBackground uses, so it blends
    // into the form. The form keeps ownership of it.
    return reinterpret_cast<LRESULT>(background_.get());
}

LRESULT Form::handleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (lparam == 0 && menu_.command(LOWORD(wparam))) return 0;
            if (Control* control = controlOf(reinterpret_cast<HWND>(lparam))) {
                control->notify(HIWORD(wparam));
                return 0;
            }
            break;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
            if (Control* control = controlOf(header.hwndFrom)) return control->notified(header);
            break;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return controlColors(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
        case WM_ERASEBKGND:
            return paintBackground(reinterpret_cast<HDC>(wparam));
        case WM_SETCURSOR: {
            const Control* control = controlOf(reinterpret_cast<HWND>(wparam));
            if (control && control->props().cursor == Cursor::HandPoint &&
                LOWORD(lparam) == HTCLIENT) {
                ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
                return TRUE;
            }
            break;
        }
        case WM_ACTIVATE:
            navigation_.activated(handle(), wparam);
            return 0;
        case WM_NEXTDLGCTL:
            navigation_.moveFocus(handle(), wparam, lparam);
            return 0;
        case DM_GETDEFID:
            return navigation_.defaultId();
        case WM_CLOSE:
            close();
            return 0;
        case WM_DROPFILES: {
            const OwnedDrop drop(reinterpret_cast<HDROP>(wparam));
            if (OnDropFiles) OnDropFiles(*this, droppedFiles(drop.get()));
            return 0;
        }
        case WM_GETMINMAXINFO:
            if (design_.designedIsMinimum && handle()) {
                // The frame as it is now, menu bar included, around the designed client.
                const RECT outer = bounds();
                auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
                limits->ptMinTrackSize = {
                    outer.right - outer.left - clientWidth() +
                        picture::scaleToDpi(design_.clientWidth, dpi()),
                    outer.bottom - outer.top - clientHeight() +
                        picture::scaleToDpi(design_.clientHeight, dpi())};
                return 0;
            }
            break;
        case WM_DPICHANGED:
            applyDpi(HIWORD(wparam));
            takeSuggestedRect(*reinterpret_cast<const RECT*>(lparam));
            raise(OnDpiChanged, *this);
            return 0;
        case WM_SIZE:
            layout_.clientResized({LOWORD(lparam), HIWORD(lparam)});
            break;
        case WM_DESTROY:
            // Our own teardown unregisters the form first; a main form that loses its
            // window otherwise (an embedding parent destroyed) leaves nothing to run for.
            if (this == application_.mainForm()) application_.terminate();
            break;
    }
    return ::DefWindowProcW(handle(), message, wparam, lparam);
}

}  // namespace ui
