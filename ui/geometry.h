// Placing windows: centring on the screen.
#pragma once

#include <windows.h>

namespace ui {

// The rectangle of a window of `width` x `height` centred on the primary screen.
RECT CenteredOnScreen(int width, int height);

// Moves a top-level window to the centre of the screen, keeping its size.
void CenterOnScreen(HWND window);

}  // namespace ui
