// Windows bitmap files: the file header, the bitmap header and the pixels checked against
// the file before GDI converts anything.
#pragma once

#include "picture/dib_header.h"

namespace picture {

struct BitmapFileLayout {
    DibLayout dib;                  // its header starts right after the 14-byte file header
    std::uint64_t pixelOffset = 0;  // from the start of the file
};

inline constexpr std::uint64_t kBitmapFileHeaderSize = 14;

// Refused unless the whole picture the headers describe is in `file`.
glimmer::Result<BitmapFileLayout> checkBitmapFile(FileBytes file);

}  // namespace picture
