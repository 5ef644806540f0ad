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

// The same checks from the first bytes of a file of `fileSize` bytes, where they need no
// more: the headers in `head` and uncompressed pixels that fit in the file. Run-length
// data and headers beyond `head` are refused, so a refusal says to check the whole file.
glimmer::Result<BitmapFileLayout> checkBitmapHead(FileBytes head, std::uint64_t fileSize);

}  // namespace picture
