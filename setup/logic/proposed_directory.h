// Where the installer proposes to install: the Windows directory for a user who may
// write there, otherwise a folder of the user's own that needs no administrator.
#pragma once

#include <string>
#include <string_view>

namespace setup {

// "Screen Savers" under the user's local application data folder; empty when the system
// names no such folder.
std::wstring perUserDirectory(const std::wstring& localAppData);

// The directory text shown when the window opens. Without a per-user folder the
// Windows directory is proposed all the same.
std::wstring proposedDirectory(const std::wstring& windows, bool windowsWritable,
                               const std::wstring& localAppData);

// True when `directory` is the per-user folder, with or without a trailing backslash:
// the one directory the installer creates before installing into it.
bool isPerUserDirectory(std::wstring_view directory, const std::wstring& localAppData);

}  // namespace setup
