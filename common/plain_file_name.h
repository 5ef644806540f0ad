// The packaged saver file name comes from the installer file, which anyone can write:
// it is used only when it is a plain name that stays inside the chosen directory.
#pragma once

#include <string_view>

namespace glimmer {

// False for an empty name, "." and "..", a name with a directory part, a drive, a
// character not allowed in file names, a trailing dot or space (the system would
// drop it), or a device name such as "NUL" or "com1.scr".
bool isPlainFileName(std::wstring_view name);

}  // namespace glimmer
