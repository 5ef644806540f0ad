/*
 * Rejects picture dimensions that are not positive or exceed the side or pixel limits, by throwing
 * PictureError.
 */
#include <string>

#include "ui/picture_decoders.h"

namespace ui {

void checkPictureSize(const char* type, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels) {
        throw PictureError(std::string(type) + ": unsupported size " + std::to_string(width) +
                           " x " + std::to_string(height));
    }
}

}  // namespace ui
