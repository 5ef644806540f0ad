// Questions about paths that the file system answers.
#pragma once

#include <string>

namespace ui {

// True when `path` names an existing directory.
bool isExistingDirectory(const std::wstring& path);

// The absolute form of `path`, resolved against the current directory; empty on failure.
std::wstring fullPath(const std::wstring& path);

// The short (8.3) form of an existing file's path; empty on failure.
std::wstring shortPathOf(const std::wstring& path);

}  // namespace ui
