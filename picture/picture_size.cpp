/*
 * Tests a picture's sides and pixel count against the limits.
 */
#include "picture/picture_size.h"

#include <string>

namespace picture {

glimmer::Status checkPictureSize(std::int64_t width, std::int64_t height,
                                 const glimmer::ByteReader& picture, std::uint64_t offset,
                                 std::string_view what) {
    // The sides are tested first, which keeps the product from overflowing. 8192 x 8192 is exactly
    // the pixel limit and passes.
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels) {
        return picture.refuse(
            offset, what,
            "unsupported size " + std::to_string(width) + " x " + std::to_string(height));
    }
    return {};
}

}  // namespace picture
