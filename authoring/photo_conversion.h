// The way of a picture that is converted: decoded to pixels, composed over the saver's
// gradient start colour where it has transparency, passed through the steps that change
// it (in order), and encoded as JPEG.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "authoring/documents.h"
#include "authoring/jpeg_encoder.h"
#include "authoring/raster.h"
#include "common/result.h"

namespace authoring {

// A step sees opaque RGB pixels and may replace them (another size, another turn).
using RasterStep = std::function<glimmer::Status(Raster&)>;

struct ConversionSettings {
    int quality = kDefaultJpegQuality;
    std::uint32_t matte = 0;  // 0x00BBGGRR: what transparency is composed over
    std::vector<RasterStep> steps;
};

glimmer::Result<JpegBytes> convertRaster(Raster raster, const ConversionSettings& settings);

}  // namespace authoring
