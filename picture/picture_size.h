// The largest picture the saver decodes. Larger ones are refused before anything is
// allocated for them.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/byte_reader.h"
#include "common/result.h"

namespace picture {

inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 64 * 1024 * 1024;
// Far above any picture a package holds, far below what would exhaust memory.
inline constexpr std::uint64_t kMaxPictureFileBytes = 512ull * 1024 * 1024;

// Refused, as what `picture` holds at `offset`, unless both sides are positive and the
// picture is within the limits.
glimmer::Status checkPictureSize(std::int64_t width, std::int64_t height,
                                 const glimmer::ByteReader& picture, std::uint64_t offset,
                                 std::string_view what);

}  // namespace picture
