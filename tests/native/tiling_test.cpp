// Where the copies of a background picture land, and the composition from those spans,
// checked against drawing each copy one by one as its scaled rectangle says.
#include "picture/tiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "picture/placement.h"

using picture::Rect;
using picture::Size;
using picture::TileSpan;

namespace {

// `count` copies from `start` on, `period` apart, each `length` long.
std::vector<TileSpan> evenly(int count, int period, int length, int start = 0) {
    std::vector<TileSpan> spans;
    for (int i = 0; i < count; ++i) spans.push_back({start + i * period, length});
    return spans;
}

}  // namespace

TEST(TileSpans, CopiesFromTheStartCutAtTheEndAndScaledAsTheirEdgesRound) {
    const struct {
        const char* what;
        int tile, layout, shown;
        std::vector<TileSpan> expected;
    } cases[] = {
        {"64 on 1024: 16 across", 64, 1024, 1024, evenly(16, 64, 64)},
        {"64 on 768: 12 down", 64, 768, 768, evenly(12, 64, 64)},
        {"1000 on 1024: a cut column of 24 from the left edge",
         1000,
         1024,
         1024,
         {{0, 1000}, {1000, 24}}},
        {"500 on 768: a cut row of 268", 500, 768, 768, {{0, 500}, {500, 268}}},
        {"one pixel: a copy at every pixel", 1, 5, 5, evenly(5, 1, 1)},
        {"larger than the side: one copy, cut", 2000, 1024, 1024, {{0, 1024}}},
        {"no tile", 0, 1024, 1024, {}},
        {"no side", 64, 0, 1024, {}},
        {"nothing shown", 64, 1024, 0, {}},
        // 256 / 1024 of 343 is 85.75: the edges round to 0, 86, 172 (a half, up), 257, 343.
        {"256 of 1024 shown on 343: the period varies by a pixel",
         256,
         1024,
         343,
         {{0, 86}, {86, 86}, {172, 85}, {257, 86}}},
        // 1000 / 1024 of 343 is 334.96: the cut copy keeps the rest.
        {"a cut copy scaled", 1000, 1024, 343, {{0, 335}, {335, 8}}},
        {"scaled up", 10, 20, 40, {{0, 20}, {20, 20}}},
        {"a tile far larger than the side, scaled up", 2000000000, 1, 1000000, {{0, 1000000}}},
        // Each copy is a pixel wide, most of them on one another: the last drawn shows.
        {"copies smaller than a pixel", 1, 3840, 4, evenly(4, 1, 1)},
        {"a last copy rounded past the end", 3, 4, 2, {{0, 2}}},
        {"a copy rounded onto the next", 2, 8, 3, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture::tileSpans(c.tile, c.layout, c.shown), c.expected) << c.what;
    }
}

// Whatever the sizes, the spans cover the shown side once, each within the tile as shown.
TEST(TileSpans, CoverTheShownSideOnceWithinTheShownTile) {
    const struct {
        int tile, layout, shown;
    } cases[] = {{1, 3840, 360}, {8, 3840, 360}, {64, 1024, 343}, {1000, 1024, 343},
                 {7, 2160, 203}, {3, 100, 1000}, {64, 768, 257},  {4000, 3840, 360}};
    for (const auto& c : cases) {
        const auto spans = picture::tileSpans(c.tile, c.layout, c.shown);
        const int side = picture::shownTileSide(c.tile, c.layout, c.shown);
        int at = 0;
        for (const TileSpan& span : spans) {
            ASSERT_EQ(span.start, at) << c.tile << " on " << c.layout << " shown on " << c.shown;
            ASSERT_GT(span.length, 0);
            ASSERT_LE(span.length, side);
            at += span.length;
        }
        EXPECT_EQ(at, c.shown) << c.tile << " on " << c.layout << " shown on " << c.shown;
    }
}

namespace {

// A tile of distinct pixels, so that every pixel of a composition tells where it came from.
std::vector<std::uint32_t> numbered(Size size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u + static_cast<std::uint32_t>(i);
    return pixels;
}

// The tiles drawn one by one, row by row, each copy's rectangle scaled from the layout into
// the target and showing the tile's top-left part, a later one over an earlier one.
std::vector<std::uint32_t> drawnTileByTile(const std::vector<std::uint32_t>& tile, Size shown,
                                           Size tileSize, Size layout, Size target) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(target.width) * target.height, 0);
    for (int top = 0; top < layout.height; top += tileSize.height) {
        for (int left = 0; left < layout.width; left += tileSize.width) {
            const Rect copy{left, top, std::min(left + tileSize.width, layout.width),
                            std::min(top + tileSize.height, layout.height)};
            const Rect at = picture::scaleRect(copy, layout, target);
            for (int y = at.top; y < std::min({at.bottom, at.top + shown.height, target.height});
                 ++y)
                for (int x = at.left; x < std::min({at.right, at.left + shown.width, target.width});
                     ++x)
                    out[static_cast<std::size_t>(y) * target.width + x] =
                        tile[static_cast<std::size_t>(y - at.top) * shown.width + (x - at.left)];
        }
    }
    return out;
}

}  // namespace

TEST(ComposeTiles, ShowsWhatDrawingEachTileShows) {
    const struct {
        const char* what;
        Size tile, layout, target;
    } cases[] = {
        {"unscaled, cut at both edges", {3, 2}, {8, 5}, {8, 5}},
        {"one pixel", {1, 1}, {7, 3}, {7, 3}},
        {"larger than the area", {5, 4}, {3, 3}, {3, 3}},
        {"a 64 x 48 picture of a 1024 x 768 screen in a 343 x 257 preview",
         {64, 48},
         {1024, 768},
         {343, 257}},
        {"a wide cut picture in the preview", {1000, 10}, {1024, 768}, {343, 257}},
        {"one pixel of a 3840 x 2160 screen in a 36 x 20 preview", {1, 1}, {3840, 2160}, {36, 20}},
        {"scaled up", {3, 5}, {10, 10}, {25, 31}},
    };
    for (const auto& c : cases) {
        const Size shown{picture::shownTileSide(c.tile.width, c.layout.width, c.target.width),
                         picture::shownTileSide(c.tile.height, c.layout.height, c.target.height)};
        const std::vector<std::uint32_t> tile = numbered(shown);
        std::vector<std::uint32_t> out(static_cast<std::size_t>(c.target.width) * c.target.height,
                                       0);
        picture::composeTiles({tile.data(), shown, shown.width},
                              picture::tileSpans(c.tile.width, c.layout.width, c.target.width),
                              picture::tileSpans(c.tile.height, c.layout.height, c.target.height),
                              {out.data(), c.target, c.target.width});
        EXPECT_EQ(out, drawnTileByTile(tile, shown, c.tile, c.layout, c.target)) << c.what;
        EXPECT_EQ(std::count(out.begin(), out.end(), 0u), 0) << c.what << ": every pixel written";
    }
}

// Spans that reach past the target or the tile are cut, a span that starts before the
// target showing the rest of the tile: the padding of rows is left alone, and nothing
// beyond the tile is read.
TEST(ComposeTiles, SpansBeyondTheTargetOrTheTileAreCut) {
    constexpr std::uint32_t kPad = 0xDEADBEEFu;
    const std::vector<std::uint32_t> tile = numbered({2, 2});
    std::vector<std::uint32_t> out(6 * 3, kPad);  // 4 x 3 pixels, rows of 6
    const std::vector<TileSpan> across{{-3, 2}, {0, 5}, {3, 40}, {-1, 2}};
    const std::vector<TileSpan> down{{0, 9}, {2, 1}, {7, 2}};
    picture::composeTiles({tile.data(), {2, 2}, 2}, across, down, {out.data(), {4, 3}, 6});
    const std::uint32_t a = tile[0], b = tile[1], c = tile[2], d = tile[3];
    EXPECT_EQ(out, (std::vector<std::uint32_t>{b, b, kPad, a, kPad, kPad,  //
                                               d, d, kPad, c, kPad, kPad,  //
                                               b, b, kPad, a, kPad, kPad}));
}

TEST(ComposeTiles, NothingForAnEmptyTileOrAShortStride) {
    std::vector<std::uint32_t> out(4, 7u);
    const std::vector<std::uint32_t> tile = numbered({2, 2});
    const std::vector<TileSpan> spans{{0, 2}};
    picture::composeTiles({tile.data(), {0, 2}, 2}, spans, spans, {out.data(), {2, 2}, 2});
    picture::composeTiles({tile.data(), {2, 2}, 1}, spans, spans, {out.data(), {2, 2}, 2});
    picture::composeTiles({tile.data(), {2, 2}, 2}, spans, spans, {out.data(), {2, 2}, 1});
    EXPECT_EQ(out, (std::vector<std::uint32_t>(4, 7u)));
}
