#include "ui/image_control.h"

#include "ui/geometry/placement.h"

namespace ui {
namespace {

void paintBackdrop(HDC dc, Size client, HWND backdrop, HWND self) {
    if (!backdrop) {
        const RECT all{0, 0, client.width, client.height};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        return;
    }
    POINT origin{0, 0};
    ::MapWindowPoints(backdrop, self, &origin, 1);
    POINT previous{};
    ::SetViewportOrgEx(dc, origin.x, origin.y, &previous);
    ::SendMessageW(backdrop, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    ::SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace

void paintImage(HDC dc, Size client, const ImageState& state, HWND self) {
    paintBackdrop(dc, client, state.backdrop, self);
    if (!state.image) return;
    drawDib(dc, placePicture(state.image.size(), client, state.stretch), state.image);
}

ImageControl::ImageControl(HWND parent, const RECT& rect) {
    createWindow(L"GlimmerImage", {parent, rect, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS});
}

void ImageControl::setPicture(const Picture& picture) {
    if (picture.size() != state_.image.size()) {
        state_.image = Dib();  // let the old bitmap go before asking for the new one
        state_.image = Dib(picture.size().width, picture.size().height);
        if (!state_.image) throw PictureError("out of memory for the picture control's bitmap");
    }
    picture.renderInto(state_.image);
    invalidate();
}

void ImageControl::setStretch(bool stretch) {
    state_.stretch = stretch;
    invalidate();
}

void ImageControl::setBackdrop(HWND backdrop) {
    state_.backdrop = backdrop;
    invalidate();
}

void ImageControl::invalidate() const { ::InvalidateRect(handle(), nullptr, FALSE); }

void ImageControl::paint(HDC dc, Size client) const { paintImage(dc, client, state_, handle()); }

}  // namespace ui
