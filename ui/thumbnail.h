// A picture file made into a small bitmap for a list: upright, fitted into a box with its
// proportions kept, and scaled by area averaging. A JPEG is decoded at the eighth that
// covers the thumbnail, or from its EXIF thumbnail where that has enough pixels and the
// picture's proportions, so only a small part of a photo's pixels is ever held.
#pragma once

#include <filesystem>

#include "common/result.h"
#include "picture/rect.h"
#include "ui/dib.h"

namespace ui {

// Premultiplied pixels of `thumbnailSize(picture, box)`. Refused as Picture::load refuses.
// Safe on any thread.
glimmer::Result<Dib> makeThumbnail(const std::filesystem::path& file, picture::Size box);

}  // namespace ui
