// Colours as the command lines of the test helpers write them, and as the package
// formats and GDI store them (0x00BBGGRR).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/media/canvas.h"

namespace media {

// "RRGGBB" or "#RRGGBB", hex digits of either case.
std::optional<Rgb> parseColour(std::string_view text);

constexpr std::uint32_t colorRef(Rgb c) {
    return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16;
}

// Whether two packed colours (0x00BBGGRR, or 0xAARRGGBB pixels) differ by at most
// `tolerance` in each byte: decoded JPEG pictures are compared so.
constexpr bool closeTo(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift : {0, 8, 16, 24}) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (a - e > tolerance || e - a > tolerance) return false;
    }
    return true;
}

constexpr Rgb fromColorRef(std::uint32_t c) {
    return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c >> 16)};
}

}  // namespace media
