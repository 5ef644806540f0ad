/*
 * Converts numbers, switches and colours between text and value. The parsers take the whole text
 * or return nothing and leave the message to the caller; switchText and colourText write forms
 * that parseSwitch and parseColourText read back.
 */
#include "authoring/setting_values.h"

#include <charconv>
#include <cstdio>

#include "authoring/text_encoding.h"
#include "common/ascii.h"
#include "common/seconds_range.h"

namespace authoring {

std::optional<int> parseWholeNumber(std::string_view text) {
    std::int32_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Refuses trailing text such as 5s; an overflow sets `ec`. -5 passes, so the range is a
    // separate question for secondsInRange.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

bool secondsInRange(int seconds) {
    return seconds >= glimmer::kMinSeconds && seconds <= glimmer::kMaxSeconds;
}

std::string secondsRange() {
    return "a whole number from " + std::to_string(glimmer::kMinSeconds) + " to " +
           std::to_string(glimmer::kMaxSeconds);
}

std::optional<bool> parseSwitch(std::string_view text) {
    for (const char* on : {"on", "yes", "true", "1"})
        if (glimmer::equalsIgnoringAsciiCase(text, on)) return true;
    for (const char* off : {"off", "no", "false", "0"})
        if (glimmer::equalsIgnoringAsciiCase(text, off)) return false;
    return std::nullopt;
}

const char* switchText(bool on) { return on ? "on" : "off"; }

// Red is the low byte: 0x00302010 becomes #102030, while 0x01302010 becomes 0x01302010, its bytes
// not turned round.
std::string colourText(std::uint32_t colour) {
    char text[16];
    if (colour >> 24 == 0)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                      (colour >> 16) & 0xFF);
    else
        std::snprintf(text, sizeof text, "0x%08X", colour);
    return text;
}

std::optional<std::uint32_t> parseColourText(std::string_view text) {
    if (!text.starts_with("0x")) return parseColour(text);
    text.remove_prefix(2);
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars would accept fewer digits, so the length is tested too.
    if (text.size() != 8 || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace authoring
