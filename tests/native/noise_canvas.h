// A canvas of colours that no coder squeezes: every file made of it is far larger than
// its header.
#pragma once

#include <cstdint>

#include "tools/media/pictures.h"

namespace glimmer::testing {

inline media::Canvas noise(int width, int height) {
    return media::Canvas::drawn(width, height, [](int x, int y) {
        const auto v = static_cast<std::uint32_t>(x * 7919 + y * 104729) * 2654435761u;
        return media::Rgb{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                          static_cast<std::uint8_t>(v >> 8)};
    });
}

}  // namespace glimmer::testing
