/*
 * Wraps the Windows path functions for wide strings; the two queries return text through
 * querySystemString.
 */
#include "ui/paths.h"

#include "ui/system_string.h"

namespace ui {

bool isExistingDirectory(const std::wstring& path) {
    if (path.empty()) return false;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so the directory bit alone would also accept a
    // missing path.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring fullPath(const std::wstring& path) {
    return querySystemString([&](wchar_t* buffer, DWORD size) {
        return ::GetFullPathNameW(path.c_str(), size, buffer, nullptr);
    });
}

std::wstring shortPathOf(const std::wstring& path) {
    // GetShortPathNameW takes buffer before size, GetFullPathNameW the reverse.
    return querySystemString([&](wchar_t* buffer, DWORD size) {
        return ::GetShortPathNameW(path.c_str(), buffer, size);
    });
}

}  // namespace ui
