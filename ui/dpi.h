// What the system says about the DPI a window is shown at. Per-monitor DPI came with
// Windows 10; on older systems every window has the system's DPI and these answer for it.
#pragma once

#include <windows.h>

#include "picture/dpi_scaling.h"
#include "picture/rect.h"

namespace ui {

// The DPI of the monitor the window is on (the system's DPI for no window).
int windowDpi(HWND window);

// A system metric (SM_CXVSCROLL, SM_CXMENUCHECK, ...) as it is at `dpi`.
int systemMetricForDpi(int index, int dpi);

// The window rectangle around a client area of `client` with these styles at `dpi`,
// relative to the client area's top-left corner.
RECT windowRectForClient(picture::Size client, DWORD style, DWORD exStyle, int dpi);

}  // namespace ui
