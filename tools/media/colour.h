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

constexpr Rgb fromColorRef(std::uint32_t c) {
    return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c >> 16)};
}

}  // namespace media
