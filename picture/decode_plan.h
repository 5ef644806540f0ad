// How much of a picture to decode for the way it is shown: a decoder that can scale
// (JPEG's DCT scaling, in eighths) decodes a picture shown smaller than its size at the
// smallest scale that still gives at least the pixels shown; a picture placed at its own
// size and larger than the screen it is laid out for is decoded only where that screen
// shows it.
#pragma once

#include "picture/picture_view.h"
#include "picture/rect.h"

namespace picture {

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

// Plans from where the view puts the picture. `scalable`: the decoder can scale by
// eighths. What the view shows of the picture (all of it, unless it is cut at its own
// size) is decoded, at the smallest such scale that still covers the pixels it takes in
// the box; at its own scale where it takes as many as it has.
DecodePlan planDecode(Size picture, PictureView view, bool scalable);

}  // namespace picture
