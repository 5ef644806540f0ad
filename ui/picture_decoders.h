// The decoders behind Picture::load. Each takes the whole file in memory, runs the
// header checks of its type before any GDI or giflib call and before allocating, and
// throws PictureError for anything it cannot decode.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/picture_bytes.h"
#include "picture/picture_size.h"
#include "ui/picture.h"

namespace ui {

Picture decodeBitmap(picture::FileBytes file);
Picture decodeIcon(picture::FileBytes file);
Picture decodeWindowsMetafile(picture::FileBytes file);
Picture decodeEnhancedMetafile(picture::FileBytes file);
// Checks the header; the pixels are decoded by decodeJpegPart when the picture is rendered.
Picture decodeJpeg(std::vector<std::uint8_t> file);
void decodeJpegPart(picture::FileBytes file, const picture::DecodePlan& plan, Dib& target);
Picture decodeGif(picture::FileBytes file);

}  // namespace ui
