// What a drop from Explorer adds: each dropped file as it is (the add refuses what it
// cannot show, and says so), and for each dropped folder the pictures directly in it,
// told by their names' extensions and in the order Explorer lists them. Subfolders are
// not entered: a drop adds what the user sees in the folder, not a whole tree.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace studio {

std::vector<std::filesystem::path> droppedPictures(const std::vector<std::filesystem::path>& dropped);

// Explorer's name order: letter case ignored, runs of digits compared as numbers
// ("2.jpg" before "10.jpg"). UTF-8 names.
bool comesBeforeByName(std::string_view a, std::string_view b);

}  // namespace studio
