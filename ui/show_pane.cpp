#include "ui/show_pane.h"

#include "picture/placement.h"
#include "ui/painted_window.h"

namespace ui {

void ShowPane::setScreenShape(picture::Size shape) {
    shape_ = shape;
    arrange();
}

RECT ShowPane::screenRect() const {
    RECT client{};
    ::GetClientRect(handle(), &client);
    const picture::Rect screen = picture::letterbox(shape_, {client.right, client.bottom});
    return {screen.left, screen.top, screen.right, screen.bottom};
}

// Black, as round a screen; the screen's own windows are clipped out of it.
void ShowPane::created() {
    screen_ = std::make_unique<ShowScreen>(handle(), screenRect());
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
