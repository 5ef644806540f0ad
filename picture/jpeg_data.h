// JPEG pictures against the size of their file. With Huffman coding every 8 x 8 block
// of the picture costs at least one bit of the file, so a header cut off from its data,
// or one that claims far more pixels than the file could code, is refused before its
// bitmap is allocated.
#pragma once

#include <cstdint>

#include "common/result.h"

namespace picture {

// Refused, at the end of the file, when a Huffman-coded picture of `width` x `height`
// cannot be in `fileBytes` bytes. Arithmetic coding can code less than a bit a block:
// not checked.
glimmer::Status checkJpegData(std::int64_t width, std::int64_t height, std::uint64_t fileBytes,
                              bool arithmeticCoding);

}  // namespace picture
