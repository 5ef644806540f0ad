// The tiled background composed from spans shows what drawing each tile with GDI showed,
// pixel for pixel: on the screen itself and scaled into a smaller view of it, for opaque
// pictures and for pictures whose transparent parts show the gradient's start colour.
#include "ui/background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "picture/placement.h"
#include "picture/tiling.h"
#include "ui/handles.h"
#include "ui/picture.h"

namespace {

constexpr std::uint32_t kStart = 0x00336699;  // 0x00BBGGRR
constexpr std::uint32_t kStop = 0x00FFFFFF;

// Pixels that differ from their neighbours; transparent ones premultiplied, of every alpha.
ui::Dib texture(picture::Size size, bool transparent) {
    ui::Dib dib(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t alpha =
                transparent ? static_cast<std::uint32_t>(x * 97 + y * 31) % 256 : 255;
            const auto channel = [&](int k) {
                return static_cast<std::uint32_t>((x * k + y * 7) % 256) * alpha / 255;
            };
            dib.row(y)[x] = alpha << 24 | channel(13) << 16 | channel(29) << 8 | channel(53);
        }
    }
    dib.setOpaque(!transparent);
    return dib;
}

picture::Size layoutOr(picture::Size layout, picture::Size client) {
    return layout.width > 0 ? layout : client;
}

// The tile as the client shows it, shrunk as the background shrinks it.
ui::Dib scaledTile(const ui::Dib& tile, picture::Size layout, picture::Size client) {
    ui::Dib scaled(picture::shownTileSide(tile.size().width, layout.width, client.width),
                   picture::shownTileSide(tile.size().height, layout.height, client.height));
    picture::scaleByArea(ui::pixelRows(tile), ui::pixelRows(scaled));
    scaled.setOpaque(tile.opaque());
    return scaled;
}

// The background as drawn before it was composed from spans: the start colour beneath a
// transparent picture, then one drawing for each tile, row by row, at its scaled rectangle.
ui::Dib drawnTileByTile(const ui::Dib& tile, picture::Size layout, picture::Size client) {
    ui::Dib out(client.width, client.height);
    const bool scaled = layoutOr(layout, client) != client;
    layout = layoutOr(layout, client);
    const ui::Dib shrunk = scaled ? scaledTile(tile, layout, client) : ui::Dib();
    const ui::Dib& shown = scaled ? shrunk : tile;
    if (!tile.opaque()) {
        const RECT all{0, 0, client.width, client.height};
        ::SetDCBrushColor(out.dc(), kStart);
        ::FillRect(out.dc(), &all, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
    }
    const picture::Size size = tile.size();
    for (int top = 0; top < layout.height; top += size.height) {
        for (int left = 0; left < layout.width; left += size.width) {
            const picture::Rect r{left, top, std::min(left + size.width, layout.width),
                                  std::min(top + size.height, layout.height)};
            ui::drawDib(out.dc(), picture::scaleRect(r, layout, client), shown);
        }
    }
    ::GdiFlush();
    return out;
}

struct Case {
    const char* what;
    picture::Size tile;
    bool transparent;
    picture::Size layout;  // none: the client's own
    picture::Size client;
};

// Where tiles are smaller than a pixel of the view, a transparent one is no longer drawn
// many times over itself: those are left out here and checked on their own below.
const Case kCases[] = {
    {"64 x 64 on 1024 x 768", {64, 64}, false, {}, {1024, 768}},
    {"1000 x 10 on 1024 x 768, a cut column", {1000, 10}, false, {}, {1024, 768}},
    {"larger than the screen", {700, 500}, false, {}, {640, 480}},
    {"1 x 1 on 640 x 480", {1, 1}, false, {}, {640, 480}},
    {"7 x 5 transparent", {7, 5}, true, {}, {300, 200}},
    {"1 x 1 transparent", {1, 1}, true, {}, {64, 48}},
    {"64 x 48 of 1024 x 768 in 343 x 257", {64, 48}, false, {1024, 768}, {343, 257}},
    {"1 x 1 of 3840 x 2160 in 360 x 203", {1, 1}, false, {3840, 2160}, {360, 203}},
    {"37 x 23 transparent of 3840 x 2160 in 360 x 203", {37, 23}, true, {3840, 2160}, {360, 203}},
    {"1000 x 10 transparent of 1024 x 768 in 343 x 257", {1000, 10}, true, {1024, 768}, {343, 257}},
};

struct Shown {
    explicit Shown(const Case& c)
        : parent(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, c.client.width,
                                   c.client.height, nullptr, nullptr, nullptr, nullptr)),
          bg(parent.get(), RECT{0, 0, c.client.width, c.client.height}) {
        bg.setGradientColors(kStart, kStop);
        bg.setLayout(c.layout);
    }
    ui::OwnedWindow parent;
    ui::Background bg;
};

// The count of pixels that differ; -1 for bitmaps of different sizes.
int differences(const ui::Dib& a, const ui::Dib& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) count += a.pixels()[i] != b.pixels()[i];
    return count;
}

}  // namespace

TEST(TiledBackground, ComposedAsEachTileDrawnWithGdiWas) {
    for (const Case& c : kCases) {
        Shown shown(c);
        ASSERT_TRUE(shown.bg.setTexture(ui::Picture(texture(c.tile, c.transparent)))) << c.what;
        const ui::Dib expected =
            drawnTileByTile(texture(c.tile, c.transparent), c.layout, c.client);
        EXPECT_EQ(differences(shown.bg.composed(), expected), 0) << c.what;
    }
}

// Without memory for a bitmap of the whole client the background paints itself one row of
// tiles at a time: the same pixels again.
TEST(TiledBackground, PaintedStraightOntoADeviceContextAsComposed) {
    for (const Case& c : kCases) {
        Shown shown(c);
        ui::BackgroundState state{kStart, kStop, texture(c.tile, c.transparent), c.layout, {}};
        if (layoutOr(c.layout, c.client) != c.client)
            state.scaledTexture = scaledTile(state.texture, c.layout, c.client);
        ui::Dib painted(c.client.width, c.client.height);
        ui::paintBackground(painted.dc(), c.client, state);
        ::GdiFlush();
        ASSERT_TRUE(shown.bg.setTexture(ui::Picture(texture(c.tile, c.transparent)))) << c.what;
        EXPECT_EQ(differences(painted, shown.bg.composed()), 0) << c.what;
    }
}

// Tiles smaller than a pixel of the view lie on one another; a transparent one shows as
// on the screen, blended once over the start colour, however many of them share a pixel.
TEST(TiledBackground, TransparentTilesSmallerThanAPixelOfTheViewAreBlendedOnce) {
    const auto halfTransparent = [] {
        ui::Dib pixel(1, 1);
        pixel.row(0)[0] = 0x80402010;
        pixel.setOpaque(false);
        return ui::Picture(std::move(pixel));
    };
    Shown screen({"", {1, 1}, true, {}, {64, 36}});
    Shown view({"", {1, 1}, true, {3840, 2160}, {64, 36}});
    ASSERT_TRUE(screen.bg.setTexture(halfTransparent()));
    ASSERT_TRUE(view.bg.setTexture(halfTransparent()));
    EXPECT_EQ(differences(view.bg.composed(), screen.bg.composed()), 0);
    EXPECT_NE(screen.bg.composed().row(0)[0] & 0xFFFFFF, 0x402010u)
        << "blended with the start colour";
}
