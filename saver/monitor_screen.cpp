#include "saver/monitor_screen.h"

namespace saver {
namespace {

void stackAtBottom(HWND window) {
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

void layerPictureOverBackground(ui::Background& background, ui::ImageControl& picture) {
    picture.setBackdrop(background.window());
    stackAtBottom(picture.window());
    stackAtBottom(background.window());
}

MonitorScreen::MonitorScreen(HWND parent, const RECT& area)
    : Bg(parent, area), Picture(parent, area) {
    layerPictureOverBackground(Bg, Picture);
}

}  // namespace saver
