// A picture made into a small bitmap for a list: upright, fitted into a box with its
// proportions kept, and scaled by area averaging. A JPEG is decoded at the eighth that
// covers the thumbnail, or from its EXIF thumbnail where that has enough pixels and the
// picture's proportions, so only a small part of a photo's pixels is ever held.
#pragma once

#include <cstdint>
#include <vector>

#include "common/block_types.h"
#include "common/result.h"
#include "picture/rect.h"
#include "ui/dib.h"
#include "ui/picture.h"

namespace ui {

// What the thumbnail of a file of `type` holding `bytes` is made from: a JPEG's EXIF
// thumbnail where it serves for `box`, the picture itself otherwise. Refused as the
// decoder of `type` refuses.
glimmer::Result<Picture> thumbnailSource(glimmer::PictureType type, std::vector<std::uint8_t> bytes,
                                         picture::Size box);

// Premultiplied pixels of `thumbnailSize(source.size(), box)`. Safe on any thread.
glimmer::Result<Dib> makeThumbnail(const Picture& source, picture::Size box);

}  // namespace ui
