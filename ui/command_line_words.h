// A command line split into its words as the shell splits it, the program's name first.
#pragma once

#include <string>
#include <vector>

namespace ui {

std::vector<std::wstring> commandLineWords(const std::wstring& commandLine);

}  // namespace ui
