/*
 * Lets Windows pick the name: with 0 as the unique number, GetTempFileNameW also creates the file.
 */
#include "setup/temporary_file_name.h"

#include <windows.h>

#include "setup/installation_error.h"

namespace setup {

glimmer::Result<std::wstring> createTemporaryFileIn(const std::wstring& directory) {
    std::wstring path(MAX_PATH, L'\0');  // the call's contract
    if (!::GetTempFileNameW(directory.c_str(), L"gbx", 0, path.data()))
        return installationError("no temporary file can be created in the directory");
    // Cuts the buffer at the terminating null, leaving the path alone.
    path.resize(wcslen(path.c_str()));
    return path;
}

}  // namespace setup
