#include "ui/control.h"

#include <algorithm>

#include "picture/dpi_scaling.h"
#include "ui/window.h"

namespace ui {

RECT scaledPlace(const Place& place, int dpi) {
    const int left = picture::scaleToDpi(place.left, dpi);
    const int top = picture::scaleToDpi(place.top, dpi);
    // The width is scaled by itself and then added; scaling the right edge instead would let
    // rounding give equal controls different widths at different positions.
    return {left, top, left + picture::scaleToDpi(place.width, dpi),
            top + picture::scaleToDpi(place.height, dpi)};
}

ControlProps linkProps() {
    ControlProps props;
    props.font = FontStyle{.underline = true, .color = kBlue};
    props.cursor = Cursor::HandPoint;
    props.autoSize = true;
    return props;
}

Control::~Control() {
    // The host is null until create() runs, so a control that was never created has nobody to
    // tell.
    if (host_) host_->forget(*this);
}

void Control::create(ControlHost& host, HWND parent, const ControlRow& row, int id) {
    host_ = &host;
    props_ = row.props;
    place_ = row.place;
    OnClick = row.onClick;
    setName(row.name);
    const DWORD visibility = props_.visible ? WS_VISIBLE : 0;
    // For a child window the menu argument carries the control's id, which comes back in its
    // WM_COMMAND notifications.
    window_.reset(::CreateWindowExW(extendedStyle(), windowClass(), row.caption.c_str(),
                                    WS_CHILD | visibility | style(), 0, 0, 0, 0, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                    ::GetModuleHandleW(nullptr), nullptr));
    // The window exists here but has no bounds or font yet, so an override must not rely on its
    // size.
    created();
    layOut();
}

RECT Control::designedBounds() const {
    RECT placed = scaledPlace(place_, host_->dpi());
    const Anchors& a = props_.anchors;
    if (!a.moves()) return placed;
    const picture::Size growth = host_->growth();
    if (a.right) {
        placed.right += growth.width;
        if (!a.left) placed.left += growth.width;
    }
    if (a.bottom) {
        placed.bottom += growth.height;
        if (!a.top) placed.top += growth.height;
    }
    return placed;
}

void Control::place() {
    const RECT placed = designedBounds();
    setBounds(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
    arrange();
}

void Control::layOut() {
    const RECT placed = designedBounds();
    setBounds(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
    // The font in use goes only once the control has the new one.
    OwnedFont font = props_.font ? createFontFrom(*props_.font, host_->dpi()) : OwnedFont();
    ::SendMessageW(handle(), WM_SETFONT,
                   reinterpret_cast<WPARAM>(font ? font.get() : host_->fontHandle()), TRUE);
    ownFont_ = std::move(font);
    arrange();
}

picture::Size Control::measureText(const std::wstring& text, int wrapWidth) const {
    WindowDC dc(handle());
    // A device context does not start with the control's font, so it is selected first; otherwise
    // the text would be measured in another one.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(handle(), WM_GETFONT, 0, 0));
    SelectedObject selected(dc.get(), font);
    // A wrap width of 0 measures a single line. A positive width breaks between words, though one
    // longer word can still widen the result.
    RECT measured{0, 0, wrapWidth, 0};
    ::DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &measured,
                DT_CALCRECT | DT_LEFT | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    return {measured.right, measured.bottom};
}

void Control::sizeToHold(picture::Size content) {
    const RECT designed = designedBounds();
    picture::Size size = content;
    // Without autoSize the design is a minimum: content of 80 by 20 in a design of 100 by 15 gives
    // 100 by 20. With autoSize it gives 80 by 20.
    if (!props_.autoSize) {
        size.width = std::max<int>(size.width, designed.right - designed.left);
        size.height = std::max<int>(size.height, designed.bottom - designed.top);
    }
    setBounds(designed.left, designed.top, size.width, size.height);
}

void Control::scaleDesign(int multiplier, int divisor) {
    // MulDiv rounds to the nearest integer, so 10 scaled by 5/4 becomes 13. The rounded values
    // replace the design, so repeated scaling accumulates the rounding.
    place_ = {::MulDiv(place_.left, multiplier, divisor), ::MulDiv(place_.top, multiplier, divisor),
              ::MulDiv(place_.width, multiplier, divisor),
              ::MulDiv(place_.height, multiplier, divisor)};
    if (props_.font) props_.font = scaledFont(*props_.font, multiplier, divisor);
}

void Control::notify(WORD) {}

LRESULT Control::notified(const NMHDR&) { return 0; }

void Control::click() { raise(OnClick, *this); }

std::wstring Control::text() const { return windowText(handle()); }

void Control::setText(const std::wstring& text) {
    ::SetWindowTextW(handle(), text.c_str());
    // New text may need another size, which controls that fit their caption work out here.
    arrange();
}

// The style bit is the control's own setting; IsWindowVisible would also report false while a
// parent is hidden.
bool Control::visible() const { return ::GetWindowLongPtrW(handle(), GWL_STYLE) & WS_VISIBLE; }

void Control::setVisible(bool visible) { ::ShowWindow(handle(), visible ? SW_SHOW : SW_HIDE); }

bool Control::enabled() const { return ::IsWindowEnabled(handle()); }

void Control::setEnabled(bool enabled) { ::EnableWindow(handle(), enabled); }

RECT Control::bounds() const {
    // The window rectangle comes in screen coordinates; mapping both corners to the parent gives
    // the coordinates setBounds() takes.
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

std::wstring Control::accessibleName() const {
    return accessibleName_ ? accessibleName_->text() : std::wstring();
}

void Control::setAccessibleName(const std::wstring& name) {
    accessibleName_.reset();
    if (!name.empty()) accessibleName_.emplace(handle(), name);
}

COLORREF Control::textColor() const {
    return resolveColor(props_.font ? props_.font->color : host_->font().color);
}

}  // namespace ui
