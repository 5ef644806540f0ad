// What one monitor shows: the background laid out within the monitor's rectangle as on a
// screen of its own, and the picture over it, both beneath the window's other children.
// With one monitor its screen fills the window's client area.
#pragma once

#include <windows.h>

#include "ui/background.h"
#include "ui/image_control.h"

namespace saver {

struct MonitorScreen {
    MonitorScreen(HWND parent, const RECT& area);
    MonitorScreen(const MonitorScreen&) = delete;
    MonitorScreen& operator=(const MonitorScreen&) = delete;

    ui::Background Bg;
    ui::ImageControl Picture;
};

}  // namespace saver
