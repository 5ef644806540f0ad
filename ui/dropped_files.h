// The paths of the files and folders dropped onto a window from the shell.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <vector>

namespace ui {

// Each path in full, however long: every length is asked before it is read.
std::vector<std::filesystem::path> droppedFiles(HDROP drop);

}  // namespace ui
