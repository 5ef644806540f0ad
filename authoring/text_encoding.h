// Turning the UTF-8 texts of the command line into the ANSI bytes of the packages.
// Pure functions, tested natively.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace authoring {

// The ANSI code pages that texts can be stored in. Each maps one character to one
// byte, so a field's limit in bytes is its limit in characters.
enum class CodePage {
    Windows1252,  // Western European, the default
    Latin1,       // ISO-8859-1 (28591): U+0000..U+00FF one to one
    Ascii,        // US-ASCII (20127): U+0000..U+007F
};

// "1252", "cp1252", "windows-1252", "28591", "iso-8859-1", "latin1", "20127",
// "ascii", "us-ascii" (letter case ignored).
std::optional<CodePage> codePageFromName(std::string_view name);
const char* codePageName(CodePage page);

// Converts UTF-8 text to bytes of `page`. A refusal names the character ("U+4E2D at
// character 3 is not in Windows-1252", "invalid UTF-8 at byte 5"); its context is left
// for the caller, who knows the field.
glimmer::Result<std::string> utf8ToCodePage(std::string_view utf8, CodePage page);

// Plain LF line breaks become CR LF; CR LF pairs stay as they are.
std::string lfToCrLf(std::string_view text);

// "#RRGGBB" (hex digits of either case) as the format's colour 0x00BBGGRR.
std::optional<std::uint32_t> parseColour(std::string_view text);

}  // namespace authoring
