// Placing windows: centring on the screen.
#pragma once

#include <windows.h>

namespace ui {

// The rectangle of a window of `width` x `height` centred on the primary screen.
RECT centeredOnScreen(int width, int height);

// Moves a top-level window to the centre of the screen, keeping its size.
void centerOnScreen(HWND window);

}  // namespace ui
