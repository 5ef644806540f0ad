// A texture repeated from the top-left corner over an area.
#pragma once

#include <vector>

#include "picture/rect.h"

namespace picture {

// One copy of the tile per rectangle, row by row; the last row and column are cut at
// the area's edges and show the tile's top-left part. No tiles for an empty tile or area.
std::vector<Rect> tileRects(Size tile, Size area);

}  // namespace picture
