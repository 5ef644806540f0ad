/*
 * Plain string rules for directory text; none of them looks at the disk, so a path that does not
 * exist is treated like one that does.
 */
#include "setup/logic/directory_text.h"

namespace setup {
namespace {

bool isDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

std::wstring withTrailingBackslash(std::wstring directory) {
    if (directory.empty() || directory.back() != L'\\') directory += L'\\';
    return directory;
}

std::wstring trimBrowseResult(std::wstring path) {
    // Exactly three characters count as a root, so "D:\" stays whole, while "D:\Savers\" loses its
    // last backslash. "D:" alone would mean the current directory on that drive.
    const bool driveRoot =
        path.size() == 3 && isDriveLetter(path[0]) && path[1] == L':' && path[2] == L'\\';
    if (!driveRoot && !path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

bool isRelativePath(std::wstring_view text) {
    if (text.empty()) return false;
    // "C:dir" fails at the third character and so counts as relative.
    const bool driveAbsolute =
        text.size() >= 3 && isDriveLetter(text[0]) && text[1] == L':' && isSeparator(text[2]);
    const bool network = text.size() >= 2 && isSeparator(text[0]) && isSeparator(text[1]);
    return !driveAbsolute && !network;
}

}  // namespace setup
