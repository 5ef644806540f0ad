// Reading the saver's command line: the arguments, the mode letter and the window handle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saver {

// Splits at runs of characters 1 to 32; a double-quoted stretch belongs to one argument
// and loses its quotes. The first element is the program as the command line names it.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// The argument at `index`, or empty text when there are fewer arguments.
std::string_view argumentAt(const std::vector<std::string>& arguments, std::size_t index);

// The upper-cased second character of argument 1 (only a to z change case); '\0' when
// the argument has fewer than two characters.
char modeLetter(std::string_view argument1);

// A signed 32-bit decimal number; nothing for any other text, out-of-range values included.
std::optional<std::int32_t> parseWindowHandleArgument(std::string_view argument);

}  // namespace saver
