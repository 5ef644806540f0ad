// A picture file held in memory, read by explicit offset in little-endian. Offsets and
// sizes from a header are 64-bit here, so no sum of stored values can wrap; every read
// outside the data throws PictureError naming the type and what was read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "picture/picture_error.h"

namespace picture {

using FileBytes = std::span<const std::uint8_t>;

// Throws PictureError "<type>: <what> at <offset> outside the data" unless
// [offset, offset + size) lies within `data`.
void requireInside(FileBytes data, std::uint64_t offset, std::uint64_t size, const char* type,
                   const char* what);

// The `size` bytes at `offset`, checked as above.
FileBytes bytesAt(FileBytes data, std::uint64_t offset, std::uint64_t size, const char* type,
                  const char* what);

std::uint8_t u8At(FileBytes data, std::uint64_t offset, const char* type, const char* what);
std::uint16_t u16At(FileBytes data, std::uint64_t offset, const char* type, const char* what);
std::uint32_t u32At(FileBytes data, std::uint64_t offset, const char* type, const char* what);
std::int16_t i16At(FileBytes data, std::uint64_t offset, const char* type, const char* what);
std::int32_t i32At(FileBytes data, std::uint64_t offset, const char* type, const char* what);

// PictureError "<type>: <why>".
[[noreturn]] void refusePicture(const char* type, const std::string& why);

}  // namespace picture
