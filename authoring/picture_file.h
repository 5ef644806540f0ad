// A picture file opened, or read whole, as its kind is told by its bytes and its decoders
// take it from memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

// Refused, under `name`, for a file that cannot be read, an empty one and one larger than
// a picture may be.
glimmer::Result<std::unique_ptr<glimmer::FileSource>> openPictureFile(
    const std::filesystem::path& path, const std::string& name);
glimmer::Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& path,
                                                           const std::string& name);

}  // namespace authoring
