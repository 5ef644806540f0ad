// The decoders behind Picture::load. Each takes the whole file in memory, runs the
// header checks of its type before any GDI or giflib call and before allocating, and
// refuses anything it cannot decode.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/block_types.h"
#include "common/result.h"
#include "picture/decode_plan.h"
#include "picture/picture_bytes.h"

namespace ui {

// Declared only: Picture::load dispatches to the decoders, which build pictures.
class Picture;
struct JpegFile;
class Dib;

// The whole file, refused when it is larger than a picture may be.
glimmer::Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& path);
glimmer::Result<Picture> decodePicture(glimmer::PictureType type, std::vector<std::uint8_t> bytes);

glimmer::Result<Picture> decodeBitmap(picture::FileBytes file);
glimmer::Result<Picture> decodeIcon(picture::FileBytes file);
glimmer::Result<Picture> decodeWindowsMetafile(picture::FileBytes file);
glimmer::Result<Picture> decodeEnhancedMetafile(picture::FileBytes file);
// Checks the header; the pixels are decoded when the picture is rendered.
glimmer::Result<Picture> decodeJpeg(std::vector<std::uint8_t> file);
// Renders `plan` of `jpeg`, a picture shown at `size`, into `target`.
glimmer::Status renderJpeg(const JpegFile& jpeg, picture::Size size,
                           const picture::DecodePlan& plan, Dib& target);
glimmer::Result<Picture> decodeGif(picture::FileBytes file);

}  // namespace ui
