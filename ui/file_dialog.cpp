#include "ui/file_dialog.h"

#include <commdlg.h>

namespace ui {

std::wstring dialogFilter(const FileRequest& request) {
    std::wstring filter;
    for (const auto& [description, patterns] : request.kinds) {
        filter += description;
        filter += L'\0';
        filter += patterns;
        filter += L'\0';
    }
    filter += L'\0';
    return filter;
}

std::vector<std::wstring> chosenPaths(const std::wstring& buffer) {
    std::vector<std::wstring> parts;
    for (std::size_t at = 0; at < buffer.size() && buffer[at] != L'\0';) {
        const std::size_t end = buffer.find(L'\0', at);
        parts.push_back(buffer.substr(at, end - at));
        if (end == std::wstring::npos) break;
        at = end + 1;
    }
    if (parts.size() < 2) return parts;
    std::wstring folder = parts.front();
    if (folder.back() != L'\\') folder += L'\\';
    std::vector<std::wstring> paths;
    for (std::size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
    return paths;
}

std::vector<std::wstring> chooseFiles(const FileRequest& request, FileDialog dialog) {
    // Room for hundreds of long names chosen at once.
    std::wstring buffer(1 << 16, L'\0');
    request.fileName.copy(buffer.data(), buffer.size() - 1);
    const std::wstring filter = dialogFilter(request);
    OPENFILENAMEW dialogData{};
    dialogData.lStructSize = sizeof(dialogData);
    dialogData.hwndOwner = request.owner;
    dialogData.lpstrFilter = filter.c_str();
    dialogData.lpstrFile = buffer.data();
    dialogData.nMaxFile = static_cast<DWORD>(buffer.size());
    dialogData.lpstrTitle = request.caption.empty() ? nullptr : request.caption.c_str();
    dialogData.lpstrDefExt =
        request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
    dialogData.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    BOOL chosen = FALSE;
    if (dialog == FileDialog::Save) {
        dialogData.Flags |= OFN_OVERWRITEPROMPT;
        chosen = ::GetSaveFileNameW(&dialogData);
    } else {
        dialogData.Flags |= OFN_FILEMUSTEXIST;
        if (dialog == FileDialog::OpenSeveral) dialogData.Flags |= OFN_ALLOWMULTISELECT;
        chosen = ::GetOpenFileNameW(&dialogData);
    }
    if (!chosen) return {};
    return chosenPaths(buffer);
}

}  // namespace ui
