// A picture file read whole, as its kind is told by its bytes and its decoders take it
// from memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace authoring {

// Refused, under `name`, for a file that cannot be read, an empty one and one larger than
// a picture may be.
glimmer::Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& path,
                                                           const std::string& name);

}  // namespace authoring
