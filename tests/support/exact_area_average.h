// The exact area average that scaled pictures are checked against, in doubles and by the
// definition: each target pixel the mean of the source area it covers, every source
// pixel weighted by how much of it lies inside. Slow, plain and shared by the native and
// the Windows tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "picture/area_scale.h"

namespace fixtures {

inline int channelOf(std::uint32_t pixel, int channel) {
    return static_cast<int>((pixel >> (8 * channel)) & 0xFF);
}

// Channel `channel` (0 blue to 3 alpha) of target pixel (x, y) when `source` is scaled to `to`.
inline double exactAreaAverage(picture::PixelRows source, picture::Size to, int x, int y,
                               int channel) {
    const picture::Size from = source.size;
    const double sx = double(from.width) / to.width, sy = double(from.height) / to.height;
    const double left = x * sx, right = (x + 1) * sx, top = y * sy, bottom = (y + 1) * sy;
    double sum = 0;
    for (int j = int(top); j < std::min(from.height, int(std::ceil(bottom))); ++j) {
        const double h = std::min(bottom, j + 1.0) - std::max(top, double(j));
        for (int i = int(left); i < std::min(from.width, int(std::ceil(right))); ++i) {
            const double w = std::min(right, i + 1.0) - std::max(left, double(i));
            sum += w * h * channelOf(source.pixels[j * source.stride + i], channel);
        }
    }
    return sum / (sx * sy);
}

// The whole of `source` scaled to `to` exactly, each channel rounded; rows `to.width` apart.
inline std::vector<std::uint32_t> exactlyScaled(picture::PixelRows source, picture::Size to) {
    std::vector<std::uint32_t> scaled(static_cast<std::size_t>(to.width) * to.height);
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x) {
            std::uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |=
                    static_cast<std::uint32_t>(std::lround(exactAreaAverage(source, to, x, y, c)))
                    << (8 * c);
            scaled[static_cast<std::size_t>(y) * to.width + x] = pixel;
        }
    return scaled;
}

// Peak signal-to-noise ratio of the colour channels of two pictures of the same size, in dB.
inline double psnr(picture::PixelRows a, picture::PixelRows b) {
    double squares = 0;
    for (int y = 0; y < a.size.height; ++y)
        for (int x = 0; x < a.size.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = channelOf(a.pixels[y * a.stride + x], c) -
                                 channelOf(b.pixels[y * b.stride + x], c);
                squares += d * d;
            }
    const double mean = squares / (3.0 * a.size.width * a.size.height);
    return mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean);
}

inline std::uint32_t grey(int level) {
    const auto v = static_cast<std::uint32_t>(level);
    return 0xFF000000u | v << 16 | v << 8 | v;
}

// A photo-like picture, rows `size.width` apart: smooth shading, a hard-edged disc and
// fine grain, different in each channel.
inline std::vector<std::uint32_t> photoLikePixels(picture::Size size) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size.width) * size.height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>((noise >> 16) % 25) - 12;
            const double shade = 128 + 90 * std::sin(x * 0.05) * std::cos(y * 0.07);
            const int dx = x - size.width / 3, dy = y - size.height / 2;
            const bool inside = dx * dx + dy * dy < size.height * size.height / 9;
            const auto level = [&](double base) {
                return static_cast<std::uint32_t>(std::clamp(int(base) + grain, 0, 255));
            };
            pixels.push_back(0xFF000000u | level(inside ? 230 : shade) << 16 |
                             level(shade * 0.7 + 20) << 8 | level(255 - shade));
        }
    }
    return pixels;
}

// Black and white lines one pixel wide, running down (`vertical`) or across.
inline std::vector<std::uint32_t> onePixelLines(picture::Size size, bool vertical) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            pixels.push_back(grey(((vertical ? x : y) % 2) ? 255 : 0));
    return pixels;
}

}  // namespace fixtures
