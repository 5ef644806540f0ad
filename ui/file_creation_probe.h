// Whether this process may create a file in a directory, asked of the file system
// itself: a directory's rights depend on more than its access list (elevation, shares,
// read-only volumes), and only an attempt answers for all of them.
#pragma once

#include <string>

namespace ui {

// Creates a new, uniquely named file in `directory` and lets the system delete it on
// close. False when it cannot be created, also for a missing directory.
bool probeFileCreation(const std::wstring& directory);

}  // namespace ui
