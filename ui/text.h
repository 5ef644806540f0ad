// Conversions between the wide strings the windows use and the system's ANSI code
// page, in which package texts are stored, or UTF-8, which the authoring library speaks.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::wstring widenAnsi(std::string_view text);
std::string narrowAnsi(std::wstring_view text);
std::wstring widenUtf8(std::string_view text);
std::string narrowUtf8(std::wstring_view text);

}  // namespace ui
