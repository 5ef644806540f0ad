/*
 * Covers an area with copies of a tile, clipping those that cross the right or bottom edge.
 */
#include "picture/tiling.h"

#include <algorithm>

namespace picture {

std::vector<Rect> tileRects(Size tile, Size area) {
    std::vector<Rect> tiles;
    // A step of zero would keep the loops below from ever ending.
    if (tile.width <= 0 || tile.height <= 0 || area.width <= 0 || area.height <= 0) return tiles;
    for (int top = 0; top < area.height; top += tile.height) {
        for (int left = 0; left < area.width; left += tile.width) {
            // Tile width 40 in area width 100 gives 0 to 40, 40 to 80 and 80 to 100.
            tiles.push_back({left, top, std::min(left + tile.width, area.width),
                             std::min(top + tile.height, area.height)});
        }
    }
    return tiles;
}

}  // namespace picture
