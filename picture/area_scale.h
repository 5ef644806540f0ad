// Scaling 32-bit pixels by area averaging: each target pixel is the mean of the source
// area it covers, weighted by how much of each source pixel lies inside it. Fine detail
// turns into its average brightness instead of stairs and moiré, as dropping or
// repeating pixels would give.
#pragma once

#include <cstddef>
#include <cstdint>

#include "picture/rect.h"

namespace picture {

// Rows of 32-bit pixels in memory, the first row first, each `stride` pixels after the
// one before (stride >= width, so padding at the end of a row is allowed).
struct PixelRows {
    const std::uint32_t* pixels = nullptr;
    Size size;
    std::ptrdiff_t stride = 0;
};

struct MutablePixelRows {
    std::uint32_t* pixels = nullptr;
    Size size;
    std::ptrdiff_t stride = 0;
};

// Scales all of `source` to all of `target`, down or up, each side on its own. The four
// bytes of a pixel are averaged separately, so pixels with alpha must be premultiplied
// for edges to blend right. Within one level of the exact area average; the padding of
// either is neither read nor written. Does nothing when either is empty or a stride is
// shorter than its width.
void scaleByArea(PixelRows source, MutablePixelRows target);

}  // namespace picture
