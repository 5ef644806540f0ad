#pragma once

#include <filesystem>

#include "tools/media/bytes.h"

namespace media {

// False when the file could not be written whole.
bool writeFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace media
