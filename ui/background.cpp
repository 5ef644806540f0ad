#include "ui/background.h"

#include "picture/gradient_bands.h"
#include "picture/tiling.h"

namespace ui {
namespace {

void paintGradient(HDC dc, picture::Size client, const BackgroundState& state) {
    const auto brush = static_cast<HBRUSH>(::GetStockObject(DC_BRUSH));
    for (const picture::GradientBand& band :
         picture::gradientBands(state.gradientColorStart, state.gradientColorStop, client.height)) {
        const RECT r{0, band.top, client.width, band.bottom};
        ::SetDCBrushColor(dc, band.color);
        ::FillRect(dc, &r, brush);
    }
}

void paintTexture(HDC dc, picture::Size client, const BackgroundState& state) {
    const Dib& texture = state.texture;
    if (!texture.opaque()) {
        // Transparent parts of the texture show the first gradient colour, the window's.
        const RECT all{0, 0, client.width, client.height};
        ::SetDCBrushColor(dc, state.gradientColorStart & 0xFFFFFF);
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
    }
    // A cut tile shows the texture's top-left part, as drawing a part does.
    for (const picture::Rect& tile : picture::tileRects(texture.size(), client))
        drawDib(dc, tile, texture);
}

}  // namespace

void paintBackground(HDC dc, picture::Size client, const BackgroundState& state) {
    if (state.texture) {
        paintTexture(dc, client, state);
    } else {
        paintGradient(dc, client, state);
    }
}

Background::Background(HWND parent, const RECT& rect) {
    createWindow(L"GlimmerBackground", {parent, rect, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS});
}

void Background::setGradientColors(std::uint32_t start, std::uint32_t stop) {
    state_.gradientColorStart = start;
    state_.gradientColorStop = stop;
    compose();
}

glimmer::Status Background::setTexture(const Picture& picture) {
    Dib texture(picture.size().width, picture.size().height);
    if (!texture)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt,
                                  "background picture", "out of memory");
    if (glimmer::Status rendered = picture.renderInto(texture); !rendered) return rendered;
    state_.texture = std::move(texture);
    compose();
    return {};
}

void Background::clearTexture() {
    state_.texture = Dib();
    compose();
}

LRESULT Background::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) compose();
    return PaintedWindow<Background>::handleMessage(message, wParam, lParam);
}

// The bitmap is made anew only when the size changes. Without memory for it the
// background paints straight from its state, as slowly as that is.
void Background::compose() {
    const picture::Size client = clientSize(handle());
    if (composed_.size() != client) {
        composed_ = Dib();
        composed_ = Dib(client.width, client.height);
    }
    if (composed_) {
        paintBackground(composed_.dc(), client, state_);
        ::GdiFlush();
    }
    invalidate();
}

// The controls above show this one through their transparent parts: repaint them too.
void Background::invalidate() const {
    HWND parent = ::GetParent(handle());
    ::RedrawWindow(parent ? parent : handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Background::paint(HDC dc, picture::Size client) const {
    if (composed_.size() == client) {
        drawDib(dc, {0, 0, client.width, client.height}, composed_);
    } else {
        paintBackground(dc, client, state_);
    }
}

}  // namespace ui
