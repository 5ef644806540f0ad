// Colours as people type them: six hex digits RRGGBB, in the packages' order 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace glimmer {

// Exactly six hex digits of either case; anything else is no colour.
std::optional<std::uint32_t> parseHexColour(std::string_view rrggbb);

}  // namespace glimmer
