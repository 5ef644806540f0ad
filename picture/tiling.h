// A texture repeated from the top-left corner over an area, the last row and column cut at
// the area's edges. Laid out on an area of one size and shown on one of another, the
// copies keep the layout's period, each scaled where its edges round to.
#pragma once

#include <span>
#include <vector>

#include "picture/area_scale.h"
#include "picture/rect.h"

namespace picture {

// Where one copy of the tile lands along a side, showing the tile's first `length` pixels.
struct TileSpan {
    int start = 0;
    int length = 0;
    bool operator==(const TileSpan&) const = default;
};

// The copies along one side: laid out from 0 on a side of `layout` pixels, `tile` apart,
// and shown on a side of `shown` pixels, each copy's edges scaled as scaleRect scales them.
// In order, covering [0, shown) without gap or overlap: where a copy's edges round it over
// the next one, the next one wins, as drawn after it. None for an empty tile or side.
std::vector<TileSpan> tileSpans(int tile, int layout, int shown);

// The tile's side as it is shown: scaled by shown / layout, rounded up, at least one
// pixel, so that it is as long as each of its spans however their edges round.
int shownTileSide(int tile, int layout, int shown);

// Writes the copies of `tile`, the tile as shown, into `target` at the spans `across` and
// `down`: each row of the tile once, the rows that repeat copied whole. Spans past the
// target or longer than the tile are cut, so nothing is read or written beyond either.
void composeTiles(PixelRows tile, std::span<const TileSpan> across, std::span<const TileSpan> down,
                  MutablePixelRows target);

}  // namespace picture
