#include "ui/color_swatch.h"

#include "picture/dpi_scaling.h"
#include "ui/brush.h"
#include "ui/handles.h"

namespace ui {

void ColorSwatch::setColor(COLORREF color) {
    color_ = color;
    ::InvalidateRect(handle(), nullptr, TRUE);
}

void ColorSwatch::created() {
    paintHook_.emplace(handle(), [this](UINT message, WPARAM wparam, LPARAM lparam) {
        const LRESULT result = paintHook_->callNext(message, wparam, lparam);
        if (message == WM_PAINT) paintColor();
        return result;
    });
}

// Over the button face the system drew, inside its frame and focus rectangle.
void ColorSwatch::paintColor() const {
    RECT inside{};
    ::GetClientRect(handle(), &inside);
    const int margin = picture::scaleToDpi(5, host().dpi());
    ::InflateRect(&inside, -margin, -margin);
    const WindowDC dc(handle());
    const Brush brush(color_);
    ::FillRect(dc.get(), &inside, brush.get());
    ::FrameRect(dc.get(), &inside, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

}  // namespace ui
