// Writing the packaged saver file into a directory and making it the current user's
// screen saver. A failure leaves the directory and the registry as they were.
#pragma once

#include <string>

#include "common/result.h"
#include "common/setup_package.h"

namespace setup {

// Copies the saver file out of `executable`, located by the header its package check
// read, into `directory`, which ends in a backslash, under the packaged name, and
// records its short path (the long one where the volume has none) as "SCRNSAVE.EXE".
// Returns the target path.
glimmer::Result<std::wstring> installSaverFile(const std::wstring& executable,
                                               const glimmer::SetupHeader& header,
                                               const std::wstring& directory);

}  // namespace setup
