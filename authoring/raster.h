// Decoded pixels, 8 bits a channel in R, G, B (and A) order, rows `stride` bytes apart.
// The pixels may sit in a decoder's own image: `owner` keeps whatever holds them alive,
// so a picture is never copied on its way from decoder to encoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/result.h"

namespace authoring {

enum class PixelLayout { Rgb, Rgba };

struct Raster {
    int width = 0;
    int height = 0;
    PixelLayout layout = PixelLayout::Rgb;
    std::size_t stride = 0;
    std::uint8_t* pixels = nullptr;
    std::shared_ptr<void> owner;

    int channels() const { return layout == PixelLayout::Rgba ? 4 : 3; }
    std::uint8_t* row(int y) const { return pixels + static_cast<std::size_t>(y) * stride; }
};

// A raster of our own, rows without padding; refused when memory runs out.
glimmer::Result<Raster> allocateRaster(int width, int height, PixelLayout layout);

}  // namespace authoring
