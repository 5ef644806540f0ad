#include "setup/logic/directory_text.h"

namespace setup {
namespace {

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

std::wstring withTrailingBackslash(std::wstring directory) {
    if (directory.empty() || directory.back() != L'\\') directory += L'\\';
    return directory;
}

std::wstring trimBrowseResult(std::wstring path) {
    const bool driveRoot =
        path.size() == 3 && IsDriveLetter(path[0]) && path[1] == L':' && path[2] == L'\\';
    if (!driveRoot && !path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

bool isRelativePath(std::wstring_view text) {
    if (text.empty()) return false;
    const bool driveAbsolute =
        text.size() >= 3 && IsDriveLetter(text[0]) && text[1] == L':' && IsSeparator(text[2]);
    const bool network = text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]);
    return !driveAbsolute && !network;
}

}  // namespace setup
