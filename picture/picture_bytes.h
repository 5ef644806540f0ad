// A picture file held in memory, read through the formats' one reader: a read outside
// the file and every lie its headers tell are refused as BadPicture, naming the picture
// type and what was being read ("bitmap: file header") at the offset in the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/byte_reader.h"
#include "common/result.h"

namespace picture {

using FileBytes = std::span<const std::uint8_t>;

// `type` names the picture type in every refusal ("bitmap"); a string literal.
glimmer::ByteReader pictureReader(FileBytes file, const char* type);

// A refusal of a `type` picture that no reader gives: a decoder's own failure.
glimmer::Error refusePicture(const char* type, std::uint64_t offset, std::string_view what,
                             std::string detail);

}  // namespace picture
