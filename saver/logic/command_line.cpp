/*
 * Splits the raw command line and reads single arguments as a mode letter or a signed number. Bad
 * input raises no error: a missing argument becomes empty text, which the readers answer with a
 * null character or with nothing. argumentAt returns a view into the vector, valid only while that
 * vector lives unchanged.
 */
#include "saver/logic/command_line.h"

#include <charconv>

namespace saver {
namespace {

bool isSeparator(char c) {
    const auto code = static_cast<unsigned char>(c);
    // The unsigned code keeps bytes above 127 from comparing as negative. Zero is left out because
    // it ends the line instead of separating arguments.
    return code >= 1 && code <= 32;
}

}  // namespace

std::vector<std::string> splitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::size_t pos = 0;
    while (true) {
        while (pos < commandLine.size() && isSeparator(commandLine[pos])) ++pos;
        if (pos >= commandLine.size() || commandLine[pos] == '\0') break;
        std::string argument;
        while (pos < commandLine.size() && !isSeparator(commandLine[pos]) &&
               commandLine[pos] != '\0') {
            // Quotes may open in the middle of an argument: a"b c"d gives ab cd, and a bare pair
            // of quotes gives an empty argument. Without a closing quote the rest of the line is
            // taken.
            if (commandLine[pos] == '"') {
                const std::size_t close = commandLine.find('"', pos + 1);
                const std::size_t end =
                    close == std::string_view::npos ? commandLine.size() : close;
                argument.append(commandLine.substr(pos + 1, end - pos - 1));
                pos = close == std::string_view::npos ? end : close + 1;
            } else {
                argument.push_back(commandLine[pos++]);
            }
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

std::string_view argumentAt(const std::vector<std::string>& arguments, std::size_t index) {
    return index < arguments.size() ? std::string_view(arguments[index]) : std::string_view();
}

char modeLetter(std::string_view argument1) {
    if (argument1.size() < 2) return '\0';
    const char letter = argument1[1];
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::optional<std::int32_t> parseWindowHandleArgument(std::string_view argument) {
    // from_chars takes a minus sign but no plus sign.
    if (argument.starts_with('+')) {
        argument.remove_prefix(1);
        // A digit must follow the plus sign; otherwise +-5 would be read as -5.
        if (argument.empty() || argument.front() < '0' || argument.front() > '9')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, value, 10);
    // Comparing the stop position refuses trailing text such as 12x; empty and out-of-range input
    // is reported through the error code.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace saver
