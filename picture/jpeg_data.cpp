/*
 * Compares a picture's count of 8 x 8 blocks with the bits in its file.
 */
#include "picture/jpeg_data.h"

#include "picture/picture_bytes.h"

namespace picture {

glimmer::Status checkJpegData(std::int64_t width, std::int64_t height, std::uint64_t fileBytes,
                              bool arithmeticCoding) {
    if (arithmeticCoding) return {};
    // Partial blocks count whole: 9 x 8 pixels make 2 blocks.
    const auto blocks =
        static_cast<std::uint64_t>((width + 7) / 8) * static_cast<std::uint64_t>((height + 7) / 8);
    if (blocks > fileBytes * 8)
        return refusePicture("JPEG", fileBytes, "data", "picture larger than its data can code");
    return {};
}

}  // namespace picture
