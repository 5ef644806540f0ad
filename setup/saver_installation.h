// Writing the packaged saver file into a directory and making it the current user's
// screen saver. A failure leaves the directory and the registry as they were.
#pragma once

#include <stdexcept>
#include <string>

#include "common/setup_package.h"

namespace setup {

class InstallError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Copies the saver file out of `executable` (located by the trailer's PackageSize)
// into `directory`, which ends in a backslash, under the packaged name, and records its
// short path as "SCRNSAVE.EXE". Returns the target path; throws InstallError.
std::wstring InstallSaverFile(const std::wstring& executable, const glimmer::SetupTrailer& trailer,
                              const std::wstring& directory);

// A new, empty file with a unique name in `directory`, next to where the target goes,
// so that renames stay within one volume. Throws InstallError.
std::wstring CreateTemporaryFileIn(const std::wstring& directory);

}  // namespace setup
