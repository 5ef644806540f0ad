/*
 * Builds the per-user folder in one function and uses it both to propose the folder and to
 * recognise it later, so the two agree on its spelling.
 */
#include "setup/logic/proposed_directory.h"

#include "setup/logic/directory_text.h"

namespace setup {

std::wstring perUserDirectory(const std::wstring& localAppData) {
    if (localAppData.empty()) return {};
    // "C:\Local" and "C:\Local\" both give "C:\Local\Screen Savers", without a backslash at the
    // end.
    return withTrailingBackslash(localAppData) + L"Screen Savers";
}

std::wstring proposedDirectory(const std::wstring& windows, bool windowsWritable,
                               const std::wstring& localAppData) {
    const std::wstring perUser = perUserDirectory(localAppData);
    return windowsWritable || perUser.empty() ? windows : perUser;
}

bool isPerUserDirectory(std::wstring_view directory, const std::wstring& localAppData) {
    const std::wstring perUser = perUserDirectory(localAppData);
    if (perUser.empty()) return false;
    // The built path has no trailing backslash, so one is dropped here; only the view shrinks.
    if (directory.ends_with(L'\\')) directory.remove_suffix(1);
    return directory == perUser;
}

}  // namespace setup
