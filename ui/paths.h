// Questions about paths that the file system answers.
#pragma once

#include <string>

namespace ui {

// True when `path` names an existing directory.
bool IsExistingDirectory(const std::wstring& path);

// The absolute form of `path`, resolved against the current directory; empty on failure.
std::wstring FullPath(const std::wstring& path);

// The short (8.3) form of an existing file's path; empty on failure.
std::wstring ShortPath(const std::wstring& path);

}  // namespace ui
