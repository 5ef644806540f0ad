// Icon files: the directory, every entry's image inside the file, and every image's own
// header (a bitmap with its mask, or PNG) checked against the bytes the entry gives it.
#pragma once

#include "picture/picture_bytes.h"

namespace picture {

// The image of one directory entry.
struct IconImage {
    std::uint64_t offset = 0;  // from the start of the file
    std::uint64_t size = 0;
    int width = 0;  // as the entry states it, 1 to 256
    int height = 0;
};

// The first image of an icon file: the one that is shown. Refused unless every entry
// and its image are sound.
glimmer::Result<IconImage> checkIconFile(FileBytes file);

}  // namespace picture
