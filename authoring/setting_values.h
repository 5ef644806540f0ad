// Values of a saver's settings as people write them, on a command line or in a
// settings file: seconds, switches and colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace authoring {

// A whole number, as a signed 32-bit value.
std::optional<int> parseWholeNumber(std::string_view text);

// Whether `seconds` per picture lie within the range the saver offers.
bool secondsInRange(int seconds);
// "a whole number from 1 to 60", for refusals.
std::string secondsRange();

// "on" or "off"; also "yes"/"no", "true"/"false", "1"/"0" (letter case ignored).
std::optional<bool> parseSwitch(std::string_view text);
const char* switchText(bool on);

// A stored colour as text: "#RRGGBB" for a plain colour 0x00BBGGRR, and "0x" with
// eight hex digits for a value whose high byte is set (no plain colour, kept as it is).
std::string colourText(std::uint32_t colour);
std::optional<std::uint32_t> parseColourText(std::string_view text);

}  // namespace authoring
