/*
 * Finds the dialog by caption alone: the null class name matches any class.
 */
#include "saver/display_settings_dialog.h"

namespace saver {

HWND displaySettingsDialog() { return ::FindWindowW(nullptr, L"Display Properties"); }

}  // namespace saver
