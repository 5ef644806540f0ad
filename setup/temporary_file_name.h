// A new, empty file with a unique name in a directory, next to where the target goes,
// so that renames stay within one volume.
#pragma once

#include <string>

#include "common/result.h"

namespace setup {

// `directory` ends in a backslash; the result is the new file's path.
glimmer::Result<std::wstring> createTemporaryFileIn(const std::wstring& directory);

}  // namespace setup
