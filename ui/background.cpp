#include "ui/background.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "picture/gradient_bands.h"
#include "picture/tiling.h"

namespace ui {
namespace {

void fill(HDC dc, const RECT& r, std::uint32_t color) {
    ::SetDCBrushColor(dc, color & 0xFFFFFF);
    ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void paintGradient(HDC dc, picture::Size client, const BackgroundState& state) {
    for (const picture::GradientBand& band :
         picture::gradientBands(state.gradientColorStart, state.gradientColorStop, client.height))
        fill(dc, {0, band.top, client.width, band.bottom}, band.color);
}

picture::Size layoutOf(picture::Size layout, picture::Size client) {
    return layout.width > 0 && layout.height > 0 ? layout : client;
}

// The size of a tile as `client` shows it, laid out for `layout`; none where not scaled.
picture::Size scaledTileSize(picture::Size tile, picture::Size layout, picture::Size client) {
    layout = layoutOf(layout, client);
    if (tile.width <= 0 || tile.height <= 0 || layout == client) return {};
    return {picture::shownTileSide(tile.width, layout.width, client.width),
            picture::shownTileSide(tile.height, layout.height, client.height)};
}

// A tile as `client` shows it, each side rounded up so that it covers every copy however
// the copies' edges round. Empty where nothing is scaled, or without memory for it: then
// the texture shows at its own size.
Dib scaleTexture(const Dib& texture, picture::Size layout, picture::Size client) {
    const picture::Size size = scaledTileSize(texture.size(), layout, client);
    if (size.width <= 0) return {};
    Dib scaled(size.width, size.height);
    if (!scaled) return {};
    picture::scaleByArea(pixelRows(texture), pixelRows(scaled));
    scaled.setOpaque(texture.opaque());
    return scaled;
}

// Where the tiles lie: laid out on the layout and scaled with it into the client, so that
// their period follows the screen's, not rounded tile by tile.
struct TileLayout {
    std::vector<picture::TileSpan> across;
    std::vector<picture::TileSpan> down;
};

TileLayout layTiles(const BackgroundState& state, picture::Size client) {
    const picture::Size tile = state.texture.size();
    const picture::Size layout = state.scaledTexture ? layoutOf(state.layout, client) : client;
    return {picture::tileSpans(tile.width, layout.width, client.width),
            picture::tileSpans(tile.height, layout.height, client.height)};
}

// The tile that is copied: transparent parts of the texture show the first gradient colour,
// the window's, blended over it once. `matte` holds it where that is needed; empty without
// memory for it.
const Dib& opaqueTile(const BackgroundState& state, Dib& matte) {
    const Dib& shown = state.scaledTexture ? state.scaledTexture : state.texture;
    if (shown.opaque()) return shown;
    const picture::Size size = shown.size();
    matte = Dib(size.width, size.height);
    if (matte) {
        fill(matte.dc(), {0, 0, size.width, size.height}, state.gradientColorStart);
        drawDib(matte.dc(), {0, 0, size.width, size.height}, shown);
        ::GdiFlush();
    }
    return matte;
}

// Composes straight into the bitmap's pixels: one copy of each span, no drawing per tile.
void composeBackground(Dib& target, const BackgroundState& state) {
    const picture::Size client = target.size();
    if (!state.texture) {
        paintGradient(target.dc(), client, state);
        ::GdiFlush();
        return;
    }
    Dib matte;
    const Dib& tile = opaqueTile(state, matte);
    if (!tile) {
        fill(target.dc(), {0, 0, client.width, client.height}, state.gradientColorStart);
        ::GdiFlush();
        return;
    }
    const TileLayout tiles = layTiles(state, client);
    ::GdiFlush();
    picture::composeTiles(pixelRows(tile), tiles.across, tiles.down, pixelRows(target));
}

}  // namespace

void paintBackground(HDC dc, picture::Size client, const BackgroundState& state) {
    if (!state.texture) {
        paintGradient(dc, client, state);
        return;
    }
    // One row of tiles, as tall as the tallest, composed once and drawn at each row.
    const TileLayout tiles = layTiles(state, client);
    int tallest = 0;
    for (const picture::TileSpan& band : tiles.down) tallest = std::max(tallest, band.length);
    Dib matte;
    const Dib& tile = opaqueTile(state, matte);
    Dib row(client.width, tallest);
    if (!tile || !row) {
        fill(dc, {0, 0, client.width, client.height}, state.gradientColorStart);
        return;
    }
    const picture::TileSpan whole[] = {{0, tallest}};
    picture::composeTiles(pixelRows(tile), tiles.across, whole, pixelRows(row));
    for (const picture::TileSpan& band : tiles.down)
        drawDib(dc, {0, band.start, client.width, band.start + band.length}, row);
}

glimmer::Result<Texture> renderTexture(const Picture& picture, picture::Size layout,
                                       picture::Size client) {
    Texture texture{Dib(picture.size().width, picture.size().height), {}};
    if (!texture.pixels)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt,
                                  "background picture", "out of memory");
    if (glimmer::Status rendered = picture.renderInto(texture.pixels); !rendered)
        return rendered.error();
    texture.scaled = scaleTexture(texture.pixels, layout, client);
    return texture;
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
    auto texture = renderTexture(picture, state_.layout, clientSize(handle()));
    if (!texture) return texture.error();
    setTexture(std::move(*texture));
    return {};
}

void Background::setTexture(Texture texture) {
    state_.texture = std::move(texture.pixels);
    state_.scaledTexture = std::move(texture.scaled);
    compose();
}

void Background::setLayout(picture::Size layout) {
    state_.layout = layout;
    compose();
}

void Background::clearTexture() {
    state_.texture = Dib();
    state_.scaledTexture = Dib();
    compose();
}

LRESULT Background::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) compose();
    return PaintedWindow<Background>::handleMessage(message, wParam, lParam);
}

// The bitmaps are made anew only when the size changes. Without memory for the composed
// one the background paints straight from its state, as slowly as that is.
void Background::compose() {
    const picture::Size client = clientSize(handle());
    if (composed_.size() != client) {
        composed_ = Dib();
        composed_ = Dib(client.width, client.height);
    }
    if (state_.scaledTexture.size() !=
        scaledTileSize(state_.texture.size(), state_.layout, client)) {
        state_.scaledTexture = Dib();
        state_.scaledTexture = scaleTexture(state_.texture, state_.layout, client);
    }
    if (composed_) composeBackground(composed_, state_);
    invalidate();
}

// The controls above show this one through their transparent parts: repaint them too.
void Background::invalidate() const {
    // Starting from the parent reaches the sibling controls, which invalidating this window alone
    // would not.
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
