/*
 * Draws a top-to-bottom gradient, its green rising slightly to the right, under grain from a
 * generator that starts from the same seed on each call.
 */
#include "tools/media/scene.h"

#include <cstdint>

namespace media {
namespace {

constexpr int kGrain = 36;  // the grain's range, in levels of each channel

std::uint8_t clampLevel(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

Canvas photoScene(int width, int height) {
    std::uint32_t seed = 12345;
    return Canvas::drawn(width, height, [&](int x, int y) {
        seed = seed * 1664525u + 1013904223u;
        // Gives -18 to 17: a top byte of 200 leaves 20, so 2.
        const int grain = static_cast<int>(seed >> 24) % kGrain - kGrain / 2;
        const int sky = 255 * y / height;
        return Rgb{clampLevel(60 + sky / 2 + grain), clampLevel(120 + grain + x * 64 / width),
                   clampLevel(230 - sky / 3 + grain)};
    });
}

}  // namespace media
