// The system's display-settings dialog, which starts the saver for its configuration and
// hosts its preview: the first top-level window captioned "Display Properties".
#pragma once

#include <windows.h>

namespace saver {

// Looked up anew at each use; nullptr when no such window is open, which the enable and
// foreground calls take as doing nothing.
HWND displaySettingsDialog();

}  // namespace saver
