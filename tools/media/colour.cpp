/*
 * Parses a hex colour, with or without its '#', by way of the shared parser's 0x00BBGGRR value.
 */
#include "tools/media/colour.h"

#include "common/colour_text.h"

namespace media {

std::optional<Rgb> parseColour(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const auto colour = glimmer::parseHexColour(text);
    if (!colour) return std::nullopt;
    return fromColorRef(*colour);
}

}  // namespace media
