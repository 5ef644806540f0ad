#include "authoring/raster_pixels.h"

#include <memory>
#include <new>
#include <string>

namespace authoring {

glimmer::Result<std::vector<std::uint32_t>> allocatePixels(picture::Size size) {
    try {
        return std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) *
                                          static_cast<std::size_t>(size.height));
    } catch (const std::bad_alloc&) {
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "pixels",
                                  "not enough memory for " + std::to_string(size.width) + " x " +
                                      std::to_string(size.height));
    }
}

glimmer::Result<std::vector<std::uint32_t>> pixelsFromRaster(const Raster& raster) {
    auto pixels = allocatePixels({raster.width, raster.height});
    if (!pixels) return pixels;
    std::uint32_t* out = pixels->data();
    for (int y = 0; y < raster.height; ++y) {
        const std::uint8_t* in = raster.row(y);
        for (int x = 0; x < raster.width; ++x, in += 3)
            *out++ = 0xFF000000u | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
    }
    return pixels;
}

glimmer::Result<Raster> rasterFromPixels(std::span<const std::uint32_t> pixels,
                                         picture::Size size) {
    auto raster = allocateRaster(size.width, size.height, PixelLayout::Rgb);
    if (!raster) return raster;
    const std::uint32_t* in = pixels.data();
    for (int y = 0; y < size.height; ++y) {
        std::uint8_t* out = raster->row(y);
        for (int x = 0; x < size.width; ++x, ++in) {
            *out++ = static_cast<std::uint8_t>(*in >> 16);
            *out++ = static_cast<std::uint8_t>(*in >> 8);
            *out++ = static_cast<std::uint8_t>(*in);
        }
    }
    return raster;
}

}  // namespace authoring
