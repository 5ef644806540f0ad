/*
 * Runs the shell's folder dialog and steers it from a callback, which gets the caller's request
 * through lParam. The callback centres the dialog, selects the start folder and switches OK as the
 * selection changes. The item the dialog returns is then turned into a path.
 */
#include "ui/folder_picker.h"

#include <shlobj.h>

#include "ui/geometry.h"
#include "ui/handles.h"
#include "ui/paths.h"

namespace ui {
namespace {

std::wstring pathOfItem(LPCITEMIDLIST item) {
    std::wstring path(MAX_PATH, L'\0');  // the call's contract: a buffer of MAX_PATH
    if (!item || !::SHGetPathFromIDListW(item, path.data())) return {};
    // Cuts the zeros left over from the MAX_PATH buffer, which would otherwise count as part of
    // the path.
    path.resize(wcslen(path.c_str()));
    return path;
}

int CALLBACK onBrowseEvent(HWND dialog, UINT event, LPARAM detail, LPARAM data) {
    // The request stays valid here because SHBrowseForFolderW returns only after the dialog has
    // closed.
    const auto* request = reinterpret_cast<const FolderRequest*>(data);
    switch (event) {
        case BFFM_INITIALIZED:
            centerOnScreen(dialog);
            if (isExistingDirectory(request->startFolder))
                ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE,
                               reinterpret_cast<LPARAM>(request->startFolder.c_str()));
            break;
        case BFFM_SELCHANGED: {
            const std::wstring path = pathOfItem(reinterpret_cast<LPCITEMIDLIST>(detail));
            ::SendMessageW(dialog, BFFM_ENABLEOK, 0, isExistingDirectory(path) ? TRUE : FALSE);
            break;
        }
    }
    return 0;
}

}  // namespace

std::optional<std::wstring> pickFolder(const FolderRequest& request) {
    ComScope com;
    std::wstring displayName(MAX_PATH, L'\0');
    BROWSEINFOW info{};
    info.hwndOwner = request.owner;
    info.pszDisplayName = displayName.data();
    info.lpszTitle = request.text.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    info.lpfn = onBrowseEvent;
    info.lParam = reinterpret_cast<LPARAM>(&request);

    const HWND active = ::GetActiveWindow();
    // Declared after com, so the item list is released before the COM scope ends.
    OwnedItemIdList chosen(::SHBrowseForFolderW(&info));
    if (active) ::SetActiveWindow(active);
    std::wstring path = pathOfItem(chosen.get());
    // Cancelling gives a null item and so an empty path, the same as an item without a file-system
    // path.
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace ui
