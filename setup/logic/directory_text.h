// Rules for the installer's directory text: the edit box, the folder picker's result
// and the directory the saver file is written into.
#pragma once

#include <string>
#include <string_view>

namespace setup {

// The text with one backslash appended unless its last character is one already.
std::wstring withTrailingBackslash(std::wstring directory);

// The folder picker's choice as the edit box shows it: one trailing backslash removed,
// except from a drive root such as "D:\".
std::wstring trimBrowseResult(std::wstring path);

// True for a text that names a place only relative to the current directory or drive
// ("saver", "..\dir", "\dir", "C:dir"); false for "C:\dir", "\\server\share" and "".
bool isRelativePath(std::wstring_view text);

}  // namespace setup
