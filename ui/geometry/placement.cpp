/*
 * Stretching ignores the picture's size; otherwise a picture larger than the area overhangs
 * evenly: width 300 in 200 gives left -50, right 250.
 */
#include "ui/geometry/placement.h"

namespace ui {

Rect placePicture(Size picture, Size area, bool stretch) {
    if (stretch) return {0, 0, area.width, area.height};
    const int left = (area.width - picture.width) / 2;
    const int top = (area.height - picture.height) / 2;
    return {left, top, left + picture.width, top + picture.height};
}

}  // namespace ui
