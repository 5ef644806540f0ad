// Conversions between the system's ANSI code page, in which package texts are stored,
// and the wide strings the windows use.
#pragma once

#include <string>
#include <string_view>

namespace ui {

std::wstring widenAnsi(std::string_view text);
std::string narrowAnsi(std::wstring_view text);

}  // namespace ui
