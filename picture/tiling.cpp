/*
 * Lays copies of a tile along each side of a layout scaled to the shown size, then fills a target
 * with them by copying rows. Spans are worked out per direction, and the composer combines those
 * across with those down. It copies pixels unscaled, so the tile it is given must already have its
 * shown size.
 */
#include "picture/tiling.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "picture/placement.h"

namespace picture {

std::vector<TileSpan> tileSpans(int tile, int layout, int shown) {
    std::vector<TileSpan> spans;
    if (tile <= 0 || layout <= 0 || shown <= 0) return spans;
    const int side = shownTileSide(tile, layout, shown);
    // Each copy's edges are scaled from its layout position, so rounding does not add up. A tile
    // of 3 in a layout of 10 shown at 5 gives spans [0, 2), [2, 3) and [3, 5); the remainder
    // starts at 5 and is dropped.
    for (std::int64_t at = 0; at < layout; at += tile) {
        const int begin = static_cast<int>(at);
        const int end = static_cast<int>(std::min<std::int64_t>(at + tile, layout));
        const Interval copy = scaleInterval({begin, end}, layout, shown);
        // Copies start in order; only the one before can reach over this one.
        if (!spans.empty() && spans.back().start >= copy.begin) spans.pop_back();
        if (!spans.empty())
            spans.back().length = std::min(spans.back().length, copy.begin - spans.back().start);
        const auto shownEnd =
            std::min<std::int64_t>({copy.end, std::int64_t{copy.begin} + side, shown});
        if (shownEnd > copy.begin)
            spans.push_back({copy.begin, static_cast<int>(shownEnd - copy.begin)});
    }
    return spans;
}

int shownTileSide(int tile, int layout, int shown) {
    if (layout <= 0) return tile;
    // Rounded up, so that the scaled tile has pixels for its longest span: 3 * 5 / 10 gives 2.
    const std::int64_t side = (std::int64_t{tile} * shown + layout - 1) / layout;
    return static_cast<int>(std::clamp<std::int64_t>(side, 1, INT_MAX));
}

namespace {

// The part of a span inside a side of `targetSide` pixels and within the tile: where it
// lands, and from which pixel of the tile on.
struct Cut {
    int to = 0;
    int from = 0;
    int length = 0;
};

Cut cut(TileSpan span, int tileSide, int targetSide) {
    // A span starting at -3 with length 10, a tile of 8 and a large target gives to 0, from 3,
    // length 5.
    const int start = std::max(span.start, 0);
    const std::int64_t end = std::min<std::int64_t>(
        std::int64_t{span.start} + std::min(span.length, tileSide), targetSide);
    return {start, start - span.start, static_cast<int>(std::max<std::int64_t>(0, end - start))};
}

}  // namespace

void composeTiles(PixelRows tile, std::span<const TileSpan> across, std::span<const TileSpan> down,
                  MutablePixelRows target) {
    if (!tile.pixels || !target.pixels || tile.stride < tile.size.width ||
        target.stride < target.size.width || tile.size.width <= 0 || tile.size.height <= 0)
        return;
    const auto rowOf = [](auto rows, int y) { return rows.pixels + y * rows.stride; };
    // The target row that holds each row of the tile, once it is composed.
    std::vector<const std::uint32_t*> composed(static_cast<std::size_t>(tile.size.height));
    const std::size_t rowBytes = static_cast<std::size_t>(target.size.width) * 4;
    for (const TileSpan& band : down) {
        const Cut rows = cut(band, tile.size.height, target.size.height);
        for (int r = 0; r < rows.length; ++r) {
            std::uint32_t* to = rowOf(target, rows.to + r);
            const std::uint32_t*& done = composed[static_cast<std::size_t>(rows.from + r)];
            // Every band uses the same spans across, so a finished row can be copied whole. Bands
            // must not overlap, or a remembered row could be overwritten before its reuse.
            if (done) {
                std::memcpy(to, done, rowBytes);
                continue;
            }
            const std::uint32_t* from = rowOf(tile, rows.from + r);
            for (const TileSpan& copy : across) {
                const Cut pixels = cut(copy, tile.size.width, target.size.width);
                std::memcpy(to + pixels.to, from + pixels.from,
                            static_cast<std::size_t>(pixels.length) * 4);
            }
            done = to;
        }
    }
}

}  // namespace picture
