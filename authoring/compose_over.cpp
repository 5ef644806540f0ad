#include "authoring/compose_over.h"

namespace authoring {
namespace {

// (value + 127) / 255 without a division, exact for 0 .. 255 * 255.
inline std::uint8_t divideBy255(unsigned value) {
    value += 128;
    return static_cast<std::uint8_t>((value + (value >> 8)) >> 8);
}

}  // namespace

void composeOver(Raster& raster, std::uint32_t colour) {
    if (raster.layout != PixelLayout::Rgba) return;
    const unsigned matte[3] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
    for (int y = 0; y < raster.height; ++y) {
        std::uint8_t* row = raster.row(y);
        // Writing three bytes for every four read never overtakes the reading.
        const std::uint8_t* in = row;
        std::uint8_t* out = row;
        for (int x = 0; x < raster.width; ++x, in += 4, out += 3) {
            const unsigned alpha = in[3];
            for (int c = 0; c < 3; ++c)
                out[c] = divideBy255(in[c] * alpha + matte[c] * (255 - alpha));
        }
    }
    raster.layout = PixelLayout::Rgb;
}

}  // namespace authoring
