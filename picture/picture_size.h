// The largest picture the saver decodes. Larger ones are refused before anything is
// allocated for them.
#pragma once

#include <cstdint>

namespace picture {

inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 64 * 1024 * 1024;

// Throws PictureError unless both sides are positive and the picture is within the limits.
void checkPictureSize(const char* type, std::int64_t width, std::int64_t height);

}  // namespace picture
