// The shell's folder-browse dialog: rooted at the desktop, file-system folders only,
// OK enabled only on an existing directory, centred on the screen, modal for its owner.
#pragma once

#include "ui/system.h"

namespace ui {

std::optional<std::wstring> pickFolder(const FolderRequest& request);

}  // namespace ui
