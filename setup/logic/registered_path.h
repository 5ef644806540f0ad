// The path "SCRNSAVE.EXE" receives for the installed saver file.
#pragma once

#include <string>

namespace setup {

// The short (8.3) form of the target's path where the system gives one. A volume
// without short names gives the long form back, or nothing: the long path then.
std::wstring registeredPath(const std::wstring& target, const std::wstring& shortPath);

}  // namespace setup
