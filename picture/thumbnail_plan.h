// What a list's thumbnail of a picture is made from: the box it is fitted into, designed
// at 96 dpi; the size it comes out at; how much of the picture to decode for it; and
// whether a JPEG's own EXIF thumbnail can stand in for the picture.
#pragma once

#include "picture/decode_plan.h"
#include "picture/rect.h"

namespace picture {

inline constexpr Size kThumbnailBox{64, 48};  // at 96 dpi

Size thumbnailBox(int dpi);

// A picture larger than the box shrunk to fit it whole, proportions kept; a smaller one
// at its own size, as thumbnails are never blown up into blur.
Size thumbnailSize(Size picture, Size box);

// The decode behind a thumbnail: a scalable decoder (JPEG) at the smallest eighth that
// still covers the thumbnail, which area scaling then brings down to size.
DecodePlan thumbnailDecodePlan(Size picture, Size box, bool scalable);

// An embedded thumbnail of `embedded` pixels serves for a picture of `picture` pixels (both
// as stored) when it gives at least the thumbnail's pixels and has the picture's
// proportions to within a pixel of the thumbnail: cameras pad some with black bars.
bool embeddedThumbnailServes(Size embedded, Size picture, Size box);

}  // namespace picture
