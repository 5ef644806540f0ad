/*
 * Tests a folder by creating a file there that the system deletes when its handle closes. Process
 * id, tick count and attempt number make up the name.
 */
#include "ui/file_creation_probe.h"

#include <windows.h>

#include "ui/handles.h"

namespace ui {

bool probeFileCreation(const std::wstring& directory) {
    if (directory.empty()) return false;
    const std::wstring folder = directory.back() == L'\\' ? directory : directory + L'\\';
    const std::wstring stem = folder + L"glimmerbox probe " +
                              std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(::GetTickCount64()) + L"-";
    // A name taken by some other file is never opened: CREATE_NEW fails on it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring path = stem + std::to_wstring(attempt) + L".tmp";
        const OwnedFile probe(
            ::CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (probe) return true;
        const DWORD error = ::GetLastError();
        // Only a taken name is worth another attempt; denied access or a missing folder ends the
        // probe at once.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
}

}  // namespace ui
