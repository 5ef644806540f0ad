// The File menu's recent files: most recent first, at most eight, each once (letter case
// ignored, as Windows compares names). They are kept as the registry values "Recent1" to
// "Recent8"; what is read back is taken only as full Windows paths. A file that has gone
// stays listed (its drive or share may come back) until opening it from the list fails.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace studio {

inline constexpr std::size_t kRecentFileCount = 8;

// "Recent1" for the most recent.
std::string recentValueName(std::size_t index);

// The values read back, in their order, as the list: empty ones, those that are not a full
// path ("C:\..." or "\\server\share\...") and repeats left out.
std::vector<std::filesystem::path> recentFilesFrom(const std::vector<std::string>& values);

// `file` at the top; an earlier place of it given up, the oldest beyond eight dropped.
std::vector<std::filesystem::path> withRecentFile(std::vector<std::filesystem::path> recent,
                                                  const std::filesystem::path& file);
std::vector<std::filesystem::path> withoutRecentFile(std::vector<std::filesystem::path> recent,
                                                     const std::filesystem::path& file);

// "&1 C:\Shows\Sea.scr": numbered from 1 as the mnemonic, an '&' of the path doubled.
std::string recentMenuCaption(std::size_t index, const std::filesystem::path& file);

}  // namespace studio
