/*
 * Converts between byte rasters and 32-bit pixels, which are packed without gaps between rows.
 * Rasters are walked through row(), so padding in a decoder's own image is skipped. reducedPixels
 * also shrinks on the way, holding one output row of sums at a time, and is the one conversion
 * here that reads alpha.
 */
#include "authoring/raster_pixels.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace authoring {

glimmer::Result<std::vector<std::uint32_t>> allocatePixels(picture::Size size) {
    try {
        // Both sides are widened before multiplying: 50,000 x 50,000 would overflow an int.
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
        // The step of 3 holds for RGB rasters only. Bytes 0x12, 0x34, 0x56 become 0xFF123456.
        for (int x = 0; x < raster.width; ++x, in += 3)
            *out++ = 0xFF000000u | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
    }
    return pixels;
}

glimmer::Result<ReducedPixels> reducedPixels(const Raster& raster, int factor) {
    // Division drops the remainder: 1003 x 700 by 4 gives 250 x 175, and columns 1000 to 1002 are
    // never read. A side shorter than `factor` becomes 0.
    const picture::Size size{raster.width / factor, raster.height / factor};
    auto pixels = allocatePixels(size);
    if (!pixels) return pixels.error();
    const int channels = raster.channels();
    const bool alpha = raster.layout == PixelLayout::Rgba;
    const std::uint64_t area = static_cast<std::uint64_t>(factor) * static_cast<std::uint64_t>(factor);
    // Four sums for each output pixel, in the order blue, green, red, alpha. They are reused for
    // each output row, so they must be cleared before its source rows are added.
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(size.width) * 4);
    for (int y = 0; y < size.height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int row = y * factor; row < (y + 1) * factor; ++row) {
            const std::uint8_t* in = raster.row(row);
            for (int x = 0; x < size.width * factor; ++x, in += channels) {
                const unsigned a = alpha ? in[3] : 255;
                // Source columns 0 to factor - 1 add to the first output pixel, the next `factor`
                // columns to the second, and so on.
                std::uint64_t* sum = &sums[static_cast<std::size_t>(x / factor) * 4];
                // Premultiplied by alpha / 255, rounded at the end.
                sum[0] += std::uint64_t{in[2]} * a;
                sum[1] += std::uint64_t{in[1]} * a;
                sum[2] += std::uint64_t{in[0]} * a;
                sum[3] += a;
            }
        }
        std::uint32_t* out = pixels->data() + static_cast<std::size_t>(y) * size.width;
        for (int x = 0; x < size.width; ++x) {
            const std::uint64_t* sum = &sums[static_cast<std::size_t>(x) * 4];
            const auto channel = [&](int c) {
                // Adding half the divisor rounds to nearest. With factor 2, two opaque pixels of
                // red 200 and two fully transparent ones sum to 102,000, and (102,000 + 510) /
                // 1020 gives 100; their alpha is (510 + 2) / 4 = 128. Weighting by alpha keeps the
                // colour of transparent pixels out of the average.
                return static_cast<std::uint32_t>((sum[c] + area * 255 / 2) / (area * 255));
            };
            const auto a = static_cast<std::uint32_t>((sum[3] + area / 2) / area);
            out[x] = a << 24 | channel(2) << 16 | channel(1) << 8 | channel(0);
        }
    }
    return ReducedPixels{std::move(*pixels), size};
}

// The top byte of each pixel is dropped, not blended. `pixels` must hold at least width x height
// entries, as its length is not checked here.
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
