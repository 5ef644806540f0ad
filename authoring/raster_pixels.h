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

// 32-bit pixels of `size`, rows without padding, as an RGB raster.
glimmer::Result<Raster> rasterFromPixels(std::span<const std::uint32_t> pixels, picture::Size size);

}  // namespace authoring
