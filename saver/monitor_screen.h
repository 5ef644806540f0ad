// What one monitor shows in full-screen mode: the background laid out within the
// monitor's rectangle as on a screen of its own, and the picture over it.
#pragma once

#include <windows.h>

#include "ui/background.h"
#include "ui/image_control.h"

namespace saver {

// Puts `picture` over `background`, both beneath the window's other children, with the
// background showing through the picture's transparent and uncovered parts.
void layerPictureOverBackground(ui::Background& background, ui::ImageControl& picture);

// A further monitor's background and picture, made when full-screen mode finds it.
struct MonitorScreen {
    MonitorScreen(HWND parent, const RECT& area);
    MonitorScreen(const MonitorScreen&) = delete;
    MonitorScreen& operator=(const MonitorScreen&) = delete;

    ui::Background Bg;
    ui::ImageControl Picture;
};

}  // namespace saver
