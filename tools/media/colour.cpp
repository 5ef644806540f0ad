#include "tools/media/colour.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace media {

std::optional<Rgb> parseColour(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const bool allHex = std::ranges::all_of(
        text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (text.size() != 6 || !allHex) return std::nullopt;
    std::uint32_t rgb = 0;
    std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    return Rgb{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
               static_cast<std::uint8_t>(rgb)};
}

}  // namespace media
