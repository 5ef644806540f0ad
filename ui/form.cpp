#include "ui/form.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "ui/button.h"
#include "ui/dpi.h"
#include "ui/geometry.h"

namespace ui {
namespace {

constexpr wchar_t kFormClass[] = L"GlimmerForm";

int showCommandFor(WindowState state) {
    switch (state) {
        case WindowState::Minimized:
            return SW_SHOWMINIMIZED;
        case WindowState::Maximized:
            return SW_SHOWMAXIMIZED;
        case WindowState::Normal:
            break;
    }
    return SW_SHOWNORMAL;
}

// Tab order counts within a parent; controls without one follow in table order.
int tabKey(const ControlRow& row) { return row.props.tabOrder < 0 ? INT_MAX : row.props.tabOrder; }

}  // namespace

Form::Form(Application& application, FormDesign design)
    : application_(application), design_(std::move(design)) {
    setName(design_.name);
    application_.addForm(*this);
}

Form::~Form() { application_.removeForm(*this); }

// The window is made without a size: its DPI is known once it exists on its monitor.
void Form::create(const std::vector<ControlRow>& controls) {
    makeBackgroundBrush();
    const RECT placed{design_.place.left, design_.place.top, design_.place.left, design_.place.top};
    if (!createWindow(kFormClass, {application_.handle(), placed, windowStyle(),
                                   windowExtendedStyle(), design_.caption.c_str()}))
        throw std::runtime_error("the window " + name() + " could not be created");
    dpi_ = windowDpi(handle());
    font_ = createFontFrom(design_.font, dpi_);
    setClientSize(picture::scaleToDpi(design_.clientWidth, dpi_),
                  picture::scaleToDpi(design_.clientHeight, dpi_));
    createChildren(controls, nullptr, handle());
    raise(OnCreate, *this);
}

void Form::applyDpi(int dpi) {
    dpi_ = dpi;
    // The font in use goes only once no control uses it.
    const OwnedFont previous = std::exchange(font_, createFontFrom(design_.font, dpi_));
    for (Control* control : controls_) control->layOut();
}

// A borderless form (the full-screen saver) keeps the place its owner gave it.
void Form::takeSuggestedRect(const RECT& suggested) {
    if (design_.border == BorderStyle::None) return;
    ::SetWindowPos(handle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::createChildren(const std::vector<ControlRow>& controls, Control* parent, HWND window) {
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : controls)
        if (row.parent == parent) children.push_back(&row);
    std::stable_sort(
        children.begin(), children.end(),
        [](const ControlRow* a, const ControlRow* b) { return tabKey(*a) < tabKey(*b); });
    for (const ControlRow* row : children) {
        row->control.create(*this, window, *row, nextId_++);
        controls_.push_back(&row->control);
        createChildren(controls, &row->control, row->control.handle());
    }
}

void Form::makeBackgroundBrush() {
    if (design_.color & 0x80000000u) {
        background_ = ::GetSysColorBrush(static_cast<int>(design_.color & 0xFF));
        ownBrush_.reset();
    } else {
        ownBrush_.reset(::CreateSolidBrush(design_.color));
        background_ = ownBrush_.get();
    }
}

void Form::setColor(COLORREF color) {
    design_.color = color;
    makeBackgroundBrush();
    ::InvalidateRect(handle(), nullptr, TRUE);
}

void Form::destroyWindow() {
    application_.removeForm(*this);
    BaseWindow::destroyWindow();
}

void Form::alignToClient(HWND child) {
    clientAligned_.push_back(child);
    ::MoveWindow(child, 0, 0, clientWidth(), clientHeight(), TRUE);
}

void Form::placeChild(HWND child, const RECT& place) {
    std::erase(clientAligned_, child);
    ::MoveWindow(child, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 TRUE);
}

DWORD Form::windowStyle() const {
    DWORD style = 0;
    switch (design_.border) {
        case BorderStyle::None:
            return WS_POPUP;
        case BorderStyle::Dialog:
            return WS_CAPTION | DS_MODALFRAME | (design_.icons.systemMenu ? WS_SYSMENU : 0);
        case BorderStyle::Sizeable:
            style = WS_CAPTION | WS_THICKFRAME;
            break;
        case BorderStyle::Single:
            style = WS_CAPTION;
            break;
    }
    if (design_.icons.systemMenu) style |= WS_SYSMENU;
    if (design_.icons.minimize) style |= WS_MINIMIZEBOX;
    if (design_.icons.maximize) style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD Form::windowExtendedStyle() const {
    DWORD style = WS_EX_CONTROLPARENT;
    if (design_.border == BorderStyle::Dialog) style |= WS_EX_DLGMODALFRAME;
    if (design_.stayOnTop) style |= WS_EX_TOPMOST;
    return style;
}

// A window can be visible before its first show (a preview copies its parent's
// visible style): the first show still raises OnShow.
void Form::show() {
    if (visible() && shownBefore_) {
        ::BringWindowToTop(handle());
        return;
    }
    if (!shownBefore_) {
        shownBefore_ = true;
        if (design_.position == FormPosition::ScreenCenter) centerOnScreen(handle());
    }
    raise(OnShow, *this);
    if (this == application_.mainForm()) application_.showTaskbarButton();
    ::ShowWindow(handle(), showCommandFor(design_.state));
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
    raise(OnClose, *this);
    hide();
    if (this == application_.mainForm()) application_.terminate();
}

int Form::showModal() {
    std::vector<HWND> disabled;
    for (Form* form : application_.forms()) {
        if (form == this || !form->visible() || !::IsWindowEnabled(form->handle())) continue;
        ::EnableWindow(form->handle(), FALSE);
        disabled.push_back(form->handle());
    }
    const HWND active = ::GetActiveWindow();
    modal_ = true;
    modalResult_ = 0;
    show();
    while (modalResult_ == 0) {
        if (!application_.handleNextMessage()) {
            ::PostQuitMessage(0);  // the outer loop must end too
            break;
        }
    }
    raise(OnClose, *this);
    for (HWND window : disabled) ::EnableWindow(window, TRUE);
    hide();
    modal_ = false;
    if (active) ::SetActiveWindow(active);
    return modalResult_;
}

bool Form::visible() const { return handle() && ::IsWindowVisible(handle()); }

std::wstring Form::caption() const { return windowText(handle()); }

void Form::setCaption(const std::wstring& caption) { ::SetWindowTextW(handle(), caption.c_str()); }

int Form::clientWidth() const {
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
        static_cast<DWORD>(::GetWindowLongPtrW(handle(), GWL_EXSTYLE)), dpi_);
    ::SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Form::bounds() const {
    RECT bounds{};
    ::GetWindowRect(handle(), &bounds);
    return bounds;
}

void Form::setBounds(int left, int top, int width, int height) {
    ::SetWindowPos(handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::setBorderStyle(BorderStyle border) {
    design_.border = border;
    const auto kept = static_cast<DWORD>(::GetWindowLongPtrW(handle(), GWL_STYLE)) &
                      (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    ::SetWindowLongPtrW(handle(), GWL_STYLE, windowStyle() | kept);
    ::SetWindowLongPtrW(handle(), GWL_EXSTYLE, windowExtendedStyle());
    ::SetWindowPos(handle(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowState Form::windowState() const {
    if (!visible()) return design_.state;
    if (::IsIconic(handle())) return WindowState::Minimized;
    if (::IsZoomed(handle())) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState state) {
    design_.state = state;
    if (visible()) ::ShowWindow(handle(), showCommandFor(state));
}

void Form::setStayOnTop(bool stayOnTop) {
    design_.stayOnTop = stayOnTop;
    ::SetWindowPos(handle(), stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Control* Form::controlOf(HWND window) const {
    if (!window) return nullptr;
    auto found = std::find_if(controls_.begin(), controls_.end(), [window](const Control* control) {
        return control->handle() == window;
    });
    return found == controls_.end() ? nullptr : *found;
}

void Form::forget(Control& control) { std::erase(controls_, &control); }

Button* Form::findButton(bool ControlProps::*role) const {
    for (Control* control : controls_)
        if (control->props().*role)
            if (auto* button = dynamic_cast<Button*>(control)) return button;
    return nullptr;
}

HWND Form::firstTabStop() const { return ::GetNextDlgTabItem(handle(), nullptr, FALSE); }

bool Form::handleDialogKey(MSG& message) {
    const bool enter = message.message == WM_KEYDOWN && message.wParam == VK_RETURN;
    const bool escape = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
    if (enter || escape) {
        const HWND focus = ::GetFocus();
        const auto wants = ::SendMessageW(focus, WM_GETDLGCODE, message.wParam,
                                          reinterpret_cast<LPARAM>(&message));
        if (focus && (wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) return false;
        Button* target = nullptr;
        if (enter) target = dynamic_cast<Button*>(controlOf(focus));
        if (!target)
            target = findButton(enter ? &ControlProps::isDefault : &ControlProps::isCancel);
        if (target && target->visible() && target->enabled()) {
            target->click();
            return true;
        }
    }
    return ::IsDialogMessageW(handle(), &message);
}

bool Form::paintBackground(HDC dc) {
    RECT client{};
    ::GetClientRect(handle(), &client);
    ::FillRect(dc, &client, background_);
    return true;
}

LRESULT Form::controlColors(HDC dc, HWND window) {
    const Control* control = controlOf(window);
    ::SetTextColor(dc, control ? control->textColor() : resolveColor(design_.font.color));
    ::SetBkColor(dc, color());
    ::SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(background_);
}

LRESULT Form::handleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (Control* control = controlOf(reinterpret_cast<HWND>(lparam))) {
                control->notify(HIWORD(wparam));
                return 0;
            }
            break;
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
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = ::GetFocus();
                if (focus && ::IsChild(handle(), focus)) lastFocus_ = focus;
            } else if (!HIWORD(wparam)) {
                const bool keep = lastFocus_ && ::IsWindow(lastFocus_) &&
                                  ::IsWindowVisible(lastFocus_) && ::IsWindowEnabled(lastFocus_);
                const HWND target = keep ? lastFocus_ : firstTabStop();
                ::SetFocus(target ? target : handle());
            }
            return 0;
        case DM_GETDEFID:
            if (const Button* button = findButton(&ControlProps::isDefault))
                return MAKELRESULT(::GetDlgCtrlID(button->handle()), DC_HASDEFID);
            return 0;
        case WM_CLOSE:
            close();
            return 0;
        case WM_DPICHANGED:
            applyDpi(HIWORD(wparam));
            takeSuggestedRect(*reinterpret_cast<const RECT*>(lparam));
            return 0;
        case WM_SIZE:
            for (HWND child : clientAligned_)
                ::MoveWindow(child, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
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
