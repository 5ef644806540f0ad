// Where the picture control puts its picture.
#pragma once

#include "picture/rect.h"

namespace picture {

// How a picture is fitted to its area; the two settings are independent.
struct PictureMode {
    bool stretch = false;
    bool keepProportions = false;
    bool operator==(const PictureMode&) const = default;
};

// The rectangle the whole picture lands on, in the area's coordinates; where it is larger
// than the area, the area cuts it.
// - neither: at its own size, centred with truncating division, so a larger picture is
//   cut off alike on both sides;
// - stretch: the whole area, width and height scaled independently;
// - keep proportions: a picture larger than the area shrunk to the largest size that fits
//   whole, a smaller one at its own size; centred;
// - both: scaled up or down to the largest size that fits whole, centred.
Rect placePicture(Size picture, Size area, PictureMode mode);

// Where `part` of a picture of size `whole` lands when the whole picture is placed at
// `placed`: the part's edges scaled as the whole is.
Rect placePart(Rect placed, Size whole, Rect part);

// `r`, in an area of size `from`, where it lies once the area is scaled to `to`, each
// direction on its own: the edges rounded to the nearest pixel, and a rectangle with
// pixels keeps at least one each way, so nothing shown on the larger area vanishes from
// the smaller. Unchanged when `from` has no pixels.
Rect scaleRect(Rect r, Size from, Size to);

// One direction of scaleRect: [begin, end) on a side of `from` pixels, where it lies once
// the side is scaled to `to` pixels. `from` has pixels.
struct Interval {
    int begin = 0;
    int end = 0;
    bool operator==(const Interval&) const = default;
};
Interval scaleInterval(Interval i, int from, int to);

// The largest rectangle of `shape`'s proportions inside `area`, centred: where a screen of
// that shape lies in a smaller view of it. The whole area for a shape without pixels.
Rect letterbox(Size shape, Size area);

}  // namespace picture
