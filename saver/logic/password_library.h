// Where the system's password-change dialog lives: MPR.DLL in the system directory.
#pragma once

#include <string>
#include <string_view>

namespace saver {

// The directory with a backslash added unless it is empty or ends with one, then
// "MPR.DLL"; an empty directory leaves the bare file name.
std::wstring passwordLibraryPath(std::wstring_view systemDirectory);

}  // namespace saver
