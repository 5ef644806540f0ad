// Scaling a photo down to fit a box: JPEG's DCT scaling does the bulk while decoding, the
// area filter the rest, so that every stored pixel is the average of what it covers.
#pragma once

#include "authoring/jpeg_encoder.h"
#include "authoring/raster.h"
#include "common/result.h"
#include "picture/orientation.h"
#include "picture/picture_bytes.h"
#include "picture/rect.h"

namespace authoring {

// A decoded picture fitted into `box`; left alone when it fits already.
glimmer::Status fitRaster(Raster& raster, picture::Size box);

// A JPEG turned upright as `orientation` says and stored at `shown` (its size as seen,
// no larger than that): decoded at the smallest DCT scale that still gives it, scaled by
// area averaging, turned, and encoded at `quality`. Refused for a damaged file.
glimmer::Result<JpegBytes> reencodeJpeg(picture::FileBytes jpeg, picture::Orientation orientation,
                                        picture::Size shown, int quality);

}  // namespace authoring
