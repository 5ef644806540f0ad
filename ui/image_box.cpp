#include "ui/image_box.h"

#include "ui/handles.h"

namespace ui {

void ImageBox::setImage(Dib image) {
    image_ = std::move(image);
    ::InvalidateRect(handle(), nullptr, TRUE);
}

void ImageBox::created() {
    paintHook_.emplace(handle(), [this](UINT message, WPARAM wparam, LPARAM lparam) {
        const LRESULT result = paintHook_->callNext(message, wparam, lparam);
        if (message == WM_PAINT) paintImage();
        return result;
    });
}

// Over the face the static control painted.
void ImageBox::paintImage() const {
    if (!image_) return;
    RECT client{};
    ::GetClientRect(handle(), &client);
    const picture::Size size = image_.size();
    const int left = (client.right - size.width) / 2;
    const int top = (client.bottom - size.height) / 2;
    const WindowDC dc(handle());
    drawDib(dc.get(), {left, top, left + size.width, top + size.height}, image_);
}

}  // namespace ui
