// How much of a picture to decode for the way it is shown: a decoder that can scale
// (JPEG's DCT scaling, in eighths) decodes a picture shown smaller than its size at the
// smallest scale that still gives at least the pixels shown; a picture shown at its own
// size and larger than its box is decoded only where the box shows it.
#pragma once

#include "picture/placement.h"
#include "picture/rect.h"

namespace picture {

// What a picture is shown in: the window's client area, and how it is fitted to it.
struct PictureView {
    Size box;
    bool stretch = false;
    bool keepProportions = false;
    PictureMode mode() const { return {stretch, keepProportions}; }
    bool operator==(const PictureView&) const = default;
};

struct DecodePlan {
    int eighths = 8;  // the scale, 1 to 8 eighths of the picture's own size
    Rect part;        // what is decoded, in the picture's own pixels
    Size output;      // the bitmap the part is decoded into: the part at the scale
    bool operator==(const DecodePlan&) const = default;
};

// The size a decoder scaling by `eighths` gives: each side rounded up.
Size scaledSize(Size picture, int eighths);

// The whole picture at its own size.
DecodePlan wholePicture(Size picture);

// Plans from where placePicture puts the picture in the box. `scalable`: the decoder can
// scale by eighths. A picture shown at another size than its own is decoded whole, at the
// smallest such scale that still covers the size shown; one shown at its own size is cut
// to the rows and columns the box shows.
DecodePlan planDecode(Size picture, PictureView view, bool scalable);

}  // namespace picture
