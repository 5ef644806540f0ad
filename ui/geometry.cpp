/*
 * Centres by halving the space left over on the primary screen; moving a window measures its outer
 * size first, frame included.
 */
#include "ui/geometry.h"

namespace ui {

RECT centeredOnScreen(int width, int height) {
    // Width 800 on a 1920 screen gives left 560; width 2000 gives -40.
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    return {left, top, left + width, top + height};
}

void centerOnScreen(HWND window) {
    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    const RECT centred = centeredOnScreen(bounds.right - bounds.left, bounds.bottom - bounds.top);
    ::SetWindowPos(window, nullptr, centred.left, centred.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui
