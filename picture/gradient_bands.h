// The horizontal bands of a top-to-bottom colour gradient.
#pragma once

#include <cstdint>
#include <vector>

namespace picture {

struct GradientBand {
    int top = 0;
    int bottom = 0;           // exclusive
    std::uint32_t color = 0;  // 0x00BBGGRR
    bool operator==(const GradientBand&) const = default;
};

// Bands covering rows 0 to `height`: the first in `start`, the last in `stop`, one band
// per colour step of the channel that changes most (never more bands than rows), each
// channel stepping evenly. The top byte of the colours is ignored.
std::vector<GradientBand> gradientBands(std::uint32_t start, std::uint32_t stop, int height);

}  // namespace picture
