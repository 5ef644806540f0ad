// A picture file on its way to the screen: read whole and told by its bytes, whatever its
// name says, so that it is decoded as what it is. The kinds the saver shows go to the
// saver's own decoders, the others to the authoring library's, as when it is saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "authoring/input_description.h"
#include "common/result.h"

namespace studio {

struct PictureFile {
    std::vector<std::uint8_t> bytes;
    authoring::InputDescription input;
};

// Refused, with the file's name, for a file that cannot be read and for one that is no
// picture of an accepted kind or fails its kind's checks.
glimmer::Result<PictureFile> readPicture(const std::filesystem::path& file);

}  // namespace studio
