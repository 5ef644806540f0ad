#include "ui/show_screen.h"

namespace ui {
namespace {

void stackAtBottom(HWND window) {
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void placeAt(HWND window, const RECT& area) {
    ::SetWindowPos(window, nullptr, area.left, area.top, area.right - area.left,
                   area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The background shows through the picture's transparent and uncovered parts.
ShowScreen::ShowScreen(HWND parent, const RECT& area) : Bg(parent, area), Picture(parent, area) {
    Picture.setBackdrop(&Bg);
    stackAtBottom(Picture.window());
    stackAtBottom(Bg.window());
}

void ShowScreen::place(const RECT& area) {
    placeAt(Bg.window(), area);
    placeAt(Picture.window(), area);
}

void ShowScreen::layOutFor(picture::Size screen) {
    Bg.setLayout(screen);
    Picture.setLayout(screen);
}

}  // namespace ui
