#include "picture/picture_size.h"

#include <string>

#include "picture/picture_bytes.h"

namespace picture {

void checkPictureSize(const char* type, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels) {
        refusePicture(type,
                      "unsupported size " + std::to_string(width) + " x " + std::to_string(height));
    }
}

}  // namespace picture
