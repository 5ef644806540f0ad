#include "saver/monitor_screen.h"

namespace saver {
namespace {

void stackAtBottom(HWND window) {
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

// The background shows through the picture's transparent and uncovered parts.
MonitorScreen::MonitorScreen(HWND parent, const RECT& area)
    : Bg(parent, area), Picture(parent, area) {
    Picture.setBackdrop(&Bg);
    stackAtBottom(Picture.window());
    stackAtBottom(Bg.window());
}

}  // namespace saver
