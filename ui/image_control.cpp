#include "ui/image_control.h"

#include "ui/debug_output.h"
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
    const Rect part = state.plan.part;
    if (!state.image || part.width() <= 0 || part.height() <= 0) return;
    const Rect whole = placePicture(state.whole, client, state.stretch);
    drawDib(dc, placePart(whole, state.whole, part), state.image);
}

ImageControl::ImageControl(HWND parent, const RECT& rect) {
    createWindow(L"GlimmerImage", {parent, rect, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS});
}

void ImageControl::setPicture(PictureSource source) {
    render(source());
    source_ = std::move(source);
}

PictureView ImageControl::view() const {
    RECT client{};
    ::GetClientRect(handle(), &client);
    return {{client.right, client.bottom}, state_.stretch};
}

void ImageControl::render(const Picture& picture) {
    const DecodePlan plan = planDecode(picture.size(), view(), picture.scalable());
    state_.plan = {};
    invalidate();
    if (plan.output != state_.image.size()) {
        state_.image = Dib();  // let the old bitmap go before asking for the new one
        state_.image = Dib(plan.output.width, plan.output.height);
        if (!state_.image) throw PictureError("out of memory for the picture control's bitmap");
    }
    picture.renderPart(plan, state_.image);
    state_.whole = picture.size();
    state_.plan = plan;
    scalable_ = picture.scalable();
}

void ImageControl::followView() {
    invalidate();
    if (!source_ || state_.plan.part.width() <= 0) return;
    if (planDecode(state_.whole, view(), scalable_) == state_.plan) return;
    try {
        render(source_());
    } catch (...) {
        // Nothing is shown until the next picture; the window goes on.
        WriteCurrentExceptionToDebugOutput("picture control");
    }
}

LRESULT ImageControl::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) followView();
    return PaintedWindow<ImageControl>::handleMessage(message, wParam, lParam);
}

void ImageControl::setStretch(bool stretch) {
    state_.stretch = stretch;
    followView();
}

void ImageControl::setBackdrop(HWND backdrop) {
    state_.backdrop = backdrop;
    invalidate();
}

void ImageControl::invalidate() const { ::InvalidateRect(handle(), nullptr, FALSE); }

void ImageControl::paint(HDC dc, Size client) const { paintImage(dc, client, state_, handle()); }

}  // namespace ui
