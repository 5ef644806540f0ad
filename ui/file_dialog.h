// The system's open and save dialogs, behind the system seam (ui/system.h).
#pragma once

#include <string>
#include <vector>

#include "ui/system.h"

namespace ui {

enum class FileDialog { Open, OpenSeveral, Save };

// The chosen files as full paths; none when the dialog was cancelled.
std::vector<std::wstring> chooseFiles(const FileRequest& request, FileDialog dialog);

// The dialog's filter: description and patterns of each kind, each ended by a NUL, and
// one more NUL after the last.
std::wstring dialogFilter(const FileRequest& request);

// What a dialog that allows several files returns: one full path, or a folder followed
// by the names chosen in it, each ended by a NUL.
std::vector<std::wstring> chosenPaths(const std::wstring& buffer);

}  // namespace ui
