#include "ui/control.h"

#include "ui/form.h"
#include "ui/geometry.h"
#include "ui/window.h"

namespace ui {

ControlProps linkProps() {
    ControlProps props;
    props.font = FontStyle{.underline = true, .color = kBlue};
    props.cursor = Cursor::HandPoint;
    props.autoSize = true;
    return props;
}

Control::~Control() {
    if (form_) form_->forget(*this);
}

void Control::create(Form& form, HWND parent, const ControlRow& row, int id) {
    form_ = &form;
    props_ = row.props;
    OnClick = row.onClick;
    setName(row.name);
    const DWORD visibility = props_.visible ? WS_VISIBLE : 0;
    window_.reset(::CreateWindowExW(
        extendedStyle(), windowClass(), row.caption.c_str(), WS_CHILD | visibility | style(),
        ScaleToScreen(row.place.left), ScaleToScreen(row.place.top), ScaleToScreen(row.place.width),
        ScaleToScreen(row.place.height), parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        ::GetModuleHandleW(nullptr), nullptr));
    if (props_.font) ownFont_ = CreateFontFrom(*props_.font);
    const HFONT font = ownFont_ ? ownFont_.get() : form.fontHandle();
    ::SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    created();
    textChanged();
}

void Control::notify(WORD) {}

void Control::click() { raise(OnClick, *this); }

std::wstring Control::text() const { return windowText(handle()); }

void Control::setText(const std::wstring& text) {
    ::SetWindowTextW(handle(), text.c_str());
    textChanged();
}

bool Control::visible() const { return ::GetWindowLongPtrW(handle(), GWL_STYLE) & WS_VISIBLE; }

void Control::setVisible(bool visible) { ::ShowWindow(handle(), visible ? SW_SHOW : SW_HIDE); }

bool Control::enabled() const { return ::IsWindowEnabled(handle()); }

void Control::setEnabled(bool enabled) { ::EnableWindow(handle(), enabled); }

RECT Control::bounds() const {
    RECT bounds{};
    ::GetWindowRect(handle(), &bounds);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(handle()), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

void Control::setBounds(int left, int top, int width, int height) {
    ::MoveWindow(handle(), left, top, width, height, TRUE);
}

void Control::bringToFront() {
    ::SetWindowPos(handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::setFocus() { ::SetFocus(handle()); }

COLORREF Control::textColor() const {
    return ResolveColor(props_.font ? props_.font->color : form_->font().color);
}

}  // namespace ui
