// A picture with transparency composed over an opaque colour, as the saver would show it
// over its gradient's start colour.
#pragma once

#include <cstdint>

#include "authoring/raster.h"

namespace authoring {

// RGBA becomes RGB in place (each row keeps its start and stride); RGB is left alone.
// `colour` is 0x00BBGGRR.
void composeOver(Raster& raster, std::uint32_t colour);

}  // namespace authoring
