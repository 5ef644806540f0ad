// How much of a picture to decode for the way it is shown: a decoder that can scale
// (JPEG's DCT scaling, in eighths) decodes a picture shown smaller than its size at the
// smallest scale that still gives at least the pixels shown; a centred picture larger than
// its box is decoded only where the box shows it.
#pragma once

#include "picture/rect.h"

namespace picture {

// What a picture is shown in: the window's client area, and whether it is stretched
// over it or centred at its own size.
struct PictureView {
    Size box;
    bool stretch = false;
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

// `scalable`: the decoder can scale by eighths. A stretched picture is decoded whole, at
// the smallest such scale that still covers the box; a centred one at its own size, cut
// to the rows and columns the box shows (as centring with truncating division places it).
DecodePlan planDecode(Size picture, PictureView view, bool scalable);

}  // namespace picture
