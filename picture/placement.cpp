/*
 * Works out pixel rectangles for a picture in an area and carries a part of that picture through
 * the same scaling.
 */
#include "picture/placement.h"

#include <cstdint>

namespace picture {

Rect placePicture(Size picture, Size area, bool stretch) {
    if (stretch) return {0, 0, area.width, area.height};
    // Negative when the picture is wider: 100 in 61 gives -39 / 2 = -19, so it spans -19 to 81.
    const int left = (area.width - picture.width) / 2;
    const int top = (area.height - picture.height) / 2;
    return {left, top, left + picture.width, top + picture.height};
}

Rect placePart(Rect placed, Size whole, Rect part) {
    const auto along = [](int start, int placedLength, int wholeLength, int at) {
        // Edges are scaled singly, so parts that share an edge still meet after rounding. The
        // product is 64-bit because two ints can overflow 32 bits; wholeLength must not be 0.
        return start + static_cast<int>(std::int64_t{at} * placedLength / wholeLength);
    };
    return {along(placed.left, placed.width(), whole.width, part.left),
            along(placed.top, placed.height(), whole.height, part.top),
            along(placed.left, placed.width(), whole.width, part.right),
            along(placed.top, placed.height(), whole.height, part.bottom)};
}

}  // namespace picture
