// A kept picture whose checks need all of its bytes (a GIF's frames, a metafile's records,
// an icon's images, run-length pixels): read whole only when the saver is written, checked
// then, and copied from memory, so that its file is read once. A refusal fails the write,
// which leaves any earlier file of the output's name as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/saver_package.h"

namespace authoring {

// `path` held `size` bytes when it was opened; a file of another size by then is refused.
glimmer::BlockInput lateCheckedBlock(std::string ext, const std::filesystem::path& path,
                                     std::uint64_t size);

}  // namespace authoring
