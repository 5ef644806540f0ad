/*
 * Makes a raster that owns its pixels, turning a failed allocation into an error that gives the
 * size asked for. The contents are indeterminate until a caller has written them.
 */
#include "authoring/raster.h"

#include <new>

namespace authoring {

glimmer::Result<Raster> allocateRaster(int width, int height, PixelLayout layout) {
    Raster raster{width, height, layout, 0, nullptr, nullptr};
    raster.stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(raster.channels());
    try {
        // Not zeroed: the decoder writes every byte, and touching them twice costs time.
        std::shared_ptr<std::uint8_t[]> buffer(
            std::make_unique_for_overwrite<std::uint8_t[]>(raster.stride * height));
        // Taken before the move below, which leaves `buffer` empty. As a shared_ptr<void>, `owner`
        // still remembers how to delete the array.
        raster.pixels = buffer.get();
        raster.owner = std::move(buffer);
    } catch (const std::bad_alloc&) {
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "pixels",
                                  "not enough memory for " + std::to_string(width) + " x " +
                                      std::to_string(height));
    }
    return raster;
}

}  // namespace authoring
