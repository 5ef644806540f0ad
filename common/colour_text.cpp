/*
 * Turns six hex digits into a number with the first pair in the lowest byte.
 */
#include "common/colour_text.h"

namespace glimmer {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::uint32_t> parseHexColour(std::string_view rrggbb) {
    if (rrggbb.size() != 6) return std::nullopt;
    std::uint32_t colour = 0;
    for (int k = 0; k < 3; ++k) {
        const int hi = hexDigit(rrggbb[2 * k]), lo = hexDigit(rrggbb[2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "FF8000" puts FF at bit 0, 80 at bit 8 and 00 at bit 16, giving 0x000080FF.
        colour |= static_cast<std::uint32_t>(hi * 16 + lo) << (8 * k);
    }
    return colour;
}

}  // namespace glimmer
