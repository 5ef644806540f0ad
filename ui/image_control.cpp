#include "ui/image_control.h"

#include <utility>

#include "ui/debug_output.h"

namespace ui {
namespace {

bool covers(picture::Rect placed, picture::Size client) {
    return placed.left <= 0 && placed.top <= 0 && placed.right >= client.width &&
           placed.bottom >= client.height;
}

void paintBackdrop(HDC dc, picture::Size client, const Background* backdrop, HWND self) {
    if (!backdrop) {
        const RECT all{0, 0, client.width, client.height};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        return;
    }
    POINT origin{0, 0};
    ::MapWindowPoints(backdrop->window(), self, &origin, 1);
    if (const Dib& composed = backdrop->composed()) {
        const picture::Size size = composed.size();
        drawDib(dc, {origin.x, origin.y, origin.x + size.width, origin.y + size.height}, composed);
        return;
    }
    // No memory for the composed bitmap: the background paints itself here.
    POINT previous{};
    ::SetViewportOrgEx(dc, origin.x, origin.y, &previous);
    ::SendMessageW(backdrop->window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    ::SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace

void paintImage(HDC dc, picture::Size client, const ImageState& state, HWND self) {
    const PictureFrame& frame = state.frame;
    const picture::Rect placed = frame.placed;
    const bool opaque = frame.image && frame.image.opaque();
    if (!opaque || !covers(placed, client)) {
        const int saved = ::SaveDC(dc);
        if (opaque) ::ExcludeClipRect(dc, placed.left, placed.top, placed.right, placed.bottom);
        paintBackdrop(dc, client, state.backdrop, self);
        ::RestoreDC(dc, saved);
    }
    if (frame.image) drawDib(dc, placed, frame.image);
}

ImageControl::ImageControl(HWND parent, const RECT& rect) {
    createWindow(L"GlimmerImage", {parent, rect, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS});
}

glimmer::Status ImageControl::setPicture(PictureSource source) {
    glimmer::Status rendered = render(source());
    // Stored even when rendering failed, but followView won't ask it again while the frame is
    // empty.
    source_ = std::move(source);
    return rendered;
}

Dib ImageControl::showFrame(PictureFrame frame, PictureSource source) {
    Dib spare = std::exchange(state_.frame, std::move(frame)).image;
    source_ = std::move(source);
    followView();
    return spare;
}

void ImageControl::clear() {
    invalidate();
    state_.frame = {};
    source_ = {};
}

picture::PictureView ImageControl::view() const {
    RECT client{};
    ::GetClientRect(handle(), &client);
    return {{client.right, client.bottom}, state_.stretch, state_.keepProportions, state_.layout};
}

glimmer::Status ImageControl::render(const glimmer::Result<Picture>& picture) {
    invalidate();
    Dib reuse = std::move(state_.frame.image);
    state_.frame = {};
    if (!picture) return picture.error();
    auto frame = renderFrame(*picture, view(), std::move(reuse), scratch_);
    if (!frame) return frame.error();
    state_.frame = std::move(*frame);
    return {};
}

void ImageControl::followView() {
    invalidate();
    if (!source_ || state_.frame.plan.part.width() <= 0) return;
    if (state_.frame.serves(view())) return;
    if (OnViewChanged) {
        OnViewChanged();
        return;
    }
    if (const glimmer::Status rendered = render(source_()); !rendered)
        writeDebugOutput("picture control", rendered.error().message());
}

LRESULT ImageControl::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) followView();
    return PaintedWindow<ImageControl>::handleMessage(message, wParam, lParam);
}

void ImageControl::setStretch(bool stretch) {
    state_.stretch = stretch;
    followView();
}

void ImageControl::setKeepProportions(bool keepProportions) {
    state_.keepProportions = keepProportions;
    followView();
}

void ImageControl::setLayout(picture::Size layout) {
    state_.layout = layout;
    followView();
}

void ImageControl::setBackdrop(const Background* backdrop) {
    state_.backdrop = backdrop;
    invalidate();
}

// FALSE skips erasing, since painting starts with the backdrop anyway.
void ImageControl::invalidate() const { ::InvalidateRect(handle(), nullptr, FALSE); }

void ImageControl::paint(HDC dc, picture::Size client) const {
    paintImage(dc, client, state_, handle());
}

}  // namespace ui
