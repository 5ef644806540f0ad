// The decoders behind Picture::load. Each takes the whole file in memory, runs the
// header checks of its type before any GDI or giflib call and before allocating, and
// throws PictureError for anything it cannot decode.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/picture.h"
#include "ui/picture_checks/picture_bytes.h"
#include "ui/picture_checks/picture_size.h"

namespace ui {

Picture decodeBitmap(FileBytes file);
Picture decodeIcon(FileBytes file);
Picture decodeWindowsMetafile(FileBytes file);
Picture decodeEnhancedMetafile(FileBytes file);
// Checks the header; the pixels are decoded by decodeJpegPart when the picture is rendered.
Picture decodeJpeg(std::vector<std::uint8_t> file);
void decodeJpegPart(FileBytes file, const DecodePlan& plan, Dib& target);
Picture decodeGif(FileBytes file);

}  // namespace ui
