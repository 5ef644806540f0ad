// The recent files where Studio keeps them: values of its key under the current user.
#pragma once

#include <filesystem>
#include <vector>

namespace studio {

// Nothing when the key is not there or cannot be read.
std::vector<std::filesystem::path> readRecentFiles();
// Values beyond the list are deleted. A list that cannot be kept is no reason to trouble
// the user: it is only lost.
void writeRecentFiles(const std::vector<std::filesystem::path>& recent);

}  // namespace studio
