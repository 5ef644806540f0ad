#include "ui/background.h"

#include <algorithm>
#include <cstdint>

#include "picture/gradient_bands.h"
#include "picture/placement.h"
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

picture::Size layoutOf(const BackgroundState& state, picture::Size client) {
    return state.layout.width > 0 && state.layout.height > 0 ? state.layout : client;
}

// `side` scaled by `to` / `from`, rounded up, at least one pixel.
int scaledUp(int side, int to, int from) {
    return static_cast<int>(std::max<std::int64_t>(
        1, (std::int64_t{side} * to + from - 1) / from));
}

// A tile as `client` shows it: the texture scaled by client / layout, each side rounded
// up, so that it covers every tile however the tile's edges round. Empty where nothing is
// scaled, or without memory for it: then the texture shows at its own size.
Dib scaleTexture(const BackgroundState& state, picture::Size client) {
    const picture::Size layout = layoutOf(state, client);
    if (!state.texture || layout == client) return {};
    const picture::Size size = state.texture.size();
    Dib scaled(scaledUp(size.width, client.width, layout.width),
               scaledUp(size.height, client.height, layout.height));
    if (!scaled) return {};
    picture::scaleByArea(pixelRows(state.texture), pixelRows(scaled));
    scaled.setOpaque(state.texture.opaque());
    return scaled;
}

// The tiles are laid out on the layout and scaled with it into the client, so that their
// period follows the screen's, not rounded tile by tile.
void paintTexture(HDC dc, picture::Size client, const BackgroundState& state) {
    const Dib& texture = state.scaledTexture ? state.scaledTexture : state.texture;
    if (!texture.opaque()) {
        // Transparent parts of the texture show the first gradient colour, the window's.
        const RECT all{0, 0, client.width, client.height};
        ::SetDCBrushColor(dc, state.gradientColorStart & 0xFFFFFF);
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
    }
    // A cut tile shows the texture's top-left part, as drawing a part does.
    const picture::Size layout = state.scaledTexture ? layoutOf(state, client) : client;
    for (const picture::Rect& tile : picture::tileRects(state.texture.size(), layout))
        drawDib(dc, picture::scaleRect(tile, layout, client), texture);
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

void Background::setLayout(picture::Size layout) {
    state_.layout = layout;
    compose();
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
    state_.scaledTexture = Dib();
    state_.scaledTexture = scaleTexture(state_, client);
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
