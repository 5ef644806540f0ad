// A canvas as the interleaved 8-bit rows that encoders take.
#pragma once

#include "tools/media/bytes.h"
#include "tools/media/canvas.h"

namespace media {

// Whether any pixel of the canvas is not fully opaque.
bool hasTransparency(const Canvas& canvas);

// RGB, or RGBA when `alpha`, row after row without padding.
Bytes interleaved(const Canvas& canvas, bool alpha);

}  // namespace media
