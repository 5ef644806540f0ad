/*
 * Splits a height into contiguous bands and blends each band's colour from its index, working on
 * the three low bytes separately.
 */
#include "picture/gradient_bands.h"

#include <algorithm>
#include <cstdlib>

namespace picture {
namespace {

int channel(std::uint32_t color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

int largestChannelStep(std::uint32_t start, std::uint32_t stop) {
    int largest = 0;
    for (int shift : {0, 8, 16}) {
        largest = std::max(largest, std::abs(channel(stop, shift) - channel(start, shift)));
    }
    return largest;
}

std::uint32_t blend(std::uint32_t start, std::uint32_t stop, int step, int lastStep) {
    std::uint32_t color = 0;
    for (int shift : {0, 8, 16}) {
        const int from = channel(start, shift);
        // A single band has lastStep 0: it keeps the start colour and avoids a division by zero.
        const int value =
            lastStep == 0 ? from : from + (channel(stop, shift) - from) * step / lastStep;
        color |= static_cast<std::uint32_t>(value) << shift;
    }
    return color;
}

}  // namespace

std::vector<GradientBand> gradientBands(std::uint32_t start, std::uint32_t stop, int height) {
    std::vector<GradientBand> bands;
    if (height <= 0) return bands;
    // From 0 to 3 in one channel over 10 rows gives 4 bands with edges 0, 2, 5, 7, 10. Each bottom
    // is computed like the next top, so no gaps arise.
    const int count = std::min(height, largestChannelStep(start, stop) + 1);
    for (int i = 0; i < count; ++i) {
        bands.push_back({static_cast<int>(std::int64_t{height} * i / count),
                         static_cast<int>(std::int64_t{height} * (i + 1) / count),
                         blend(start, stop, i, count - 1)});
    }
    return bands;
}

}  // namespace picture
