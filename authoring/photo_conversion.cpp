/*
 * Flattens transparency first, so that the steps get opaque pixels, then runs them in order until
 * one fails, and encodes the result.
 */
#include "authoring/photo_conversion.h"

#include "authoring/compose_over.h"

namespace authoring {

glimmer::Result<JpegBytes> convertRaster(Raster raster, const ConversionSettings& settings) {
    composeOver(raster, settings.matte);
    for (const RasterStep& step : settings.steps)
        if (glimmer::Status s = step(raster); !s) return s.error();
    return encodeJpeg(raster, settings.quality);
}

}  // namespace authoring
