// Pixels as the JPEG reader, the area filter and the orientation transforms take them
// (32 bits each, blue in the lowest byte), to and from the rasters the decoders give and
// the encoder takes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "authoring/raster.h"
#include "common/result.h"
#include "picture/rect.h"

namespace authoring {

// Refused when memory runs out; the pixels are not set.
glimmer::Result<std::vector<std::uint32_t>> allocatePixels(picture::Size size);

// An RGB raster (opaque: composed first) as opaque 32-bit pixels.
glimmer::Result<std::vector<std::uint32_t>> pixelsFromRaster(const Raster& raster);

// Each square of `factor` x `factor` pixels of `raster` averaged into one premultiplied
// 32-bit pixel, alpha in the highest byte (255 for RGB): a picture much larger than what
// is made of it is brought down on the way, without a 32-bit copy of its whole size.
// Columns and rows beyond the last whole square are left out. Refused when memory runs
// out; `factor` is at least 1.
struct ReducedPixels {
    std::vector<std::uint32_t> pixels;
    picture::Size size;
};
glimmer::Result<ReducedPixels> reducedPixels(const Raster& raster, int factor);

// 32-bit pixels of `size`, rows without padding, as an RGB raster.
glimmer::Result<Raster> rasterFromPixels(std::span<const std::uint32_t> pixels, picture::Size size);

}  // namespace authoring
