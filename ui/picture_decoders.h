// The decoders behind Picture::load. Each takes the whole file in memory, checks every
// size it reads against the data and the limits before allocating, and throws
// PictureError for anything it cannot decode.
#pragma once

#include <cstdint>
#include <span>

#include "ui/picture.h"

namespace ui {

using FileBytes = std::span<const std::uint8_t>;

// Largest side and pixel count of a picture; larger ones are refused unread.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 64 * 1024 * 1024;

// Throws unless both sides are positive and the picture is within the limits.
void checkPictureSize(const char* type, std::int64_t width, std::int64_t height);

Picture decodeBitmap(FileBytes file);
Picture decodeIcon(FileBytes file);
Picture decodeWindowsMetafile(FileBytes file);
Picture decodeEnhancedMetafile(FileBytes file);
Picture decodeJpeg(FileBytes file);
Picture decodeGif(FileBytes file);

}  // namespace ui
