#include "ui/dropped_files.h"

#include <string>

namespace ui {

std::vector<std::filesystem::path> droppedFiles(HDROP drop) {
    std::vector<std::filesystem::path> files;
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0) continue;
        std::wstring name(length + 1, L'\0');
        const UINT copied = ::DragQueryFileW(drop, i, name.data(), length + 1);
        name.resize(copied);
        if (!name.empty()) files.emplace_back(name);
    }
    return files;
}

}  // namespace ui
