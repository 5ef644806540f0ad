/*
 * Notes each request in a list, then answers from values the test has set, without asking the real
 * system.
 */
#include "tests/support/recording_system.h"

#include <algorithm>

namespace ui {

int RecordingSystem::messageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                                UINT flags) {
    messageBoxes.push_back({owner, text, caption, flags});
    if (onMessageBox) onMessageBox(messageBoxes.back());
    // Read after the callback has run, so the callback can still choose the answer.
    return messageBoxAnswer;
}

void RecordingSystem::shellOpen(HWND owner, const std::wstring& address) {
    shellOpens.push_back({owner, address});
}

std::optional<std::wstring> RecordingSystem::browseForFolder(const FolderRequest& request) {
    folderRequests.push_back(request);
    return folderAnswer;
}

OwnedModule RecordingSystem::loadLibrary(const std::wstring& path) {
    loadedLibraries.push_back(path);
    // Without a loader the caller gets an empty module.
    return libraryLoader ? libraryLoader(path) : OwnedModule();
}

bool RecordingSystem::canCreateFileIn(const std::wstring& directory) {
    // Paths are compared as exact text: a different case or an added backslash makes another,
    // writable directory.
    return std::find(unwritableDirectories.begin(), unwritableDirectories.end(), directory) ==
           unwritableDirectories.end();
}

}  // namespace ui
