#include "ui/show_pane.h"

#include "picture/placement.h"
#include "ui/painted_window.h"

namespace ui {

namespace {

constexpr picture::Size kUnknownScreenShape{16, 9};

}  // namespace

void ShowPane::setScreenSize(picture::Size screen) {
    screenSize_ = screen;
    if (screen_) screen_->layOutFor(screen);
    arrange();
}

RECT ShowPane::screenRect() const {
    RECT client{};
    ::GetClientRect(handle(), &client);
    const bool known = screenSize_.width > 0 && screenSize_.height > 0;
    const picture::Rect screen =
        picture::letterbox(known ? screenSize_ : kUnknownScreenShape, {client.right, client.bottom});
    return {screen.left, screen.top, screen.right, screen.bottom};
}

// Black, as round a screen; the screen's own windows are clipped out of it.
void ShowPane::created() {
    screen_ = std::make_unique<ShowScreen>(handle(), screenRect());
    screen_->layOutFor(screenSize_);
    paintHook_.emplace(handle(), [this](UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT && message != WM_PRINTCLIENT && message != WM_ERASEBKGND)
            return paintHook_->callNext(message, wParam, lParam);
        return handlePaintMessage(handle(), message, wParam, lParam, [](HDC dc, picture::Size size) {
            const RECT all{0, 0, size.width, size.height};
            ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        });
    });
}

void ShowPane::arrange() {
    if (screen_) screen_->place(screenRect());
}

}  // namespace ui
