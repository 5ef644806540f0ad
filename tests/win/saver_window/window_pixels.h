// What a window of the saver shows, read the way it paints itself.
#pragma once

#include <windows.h>

#include "saver/ss_window.h"
#include "ui/dib.h"

namespace fixtures {

// The colour at a point of a window's client area, through WM_PRINTCLIENT.
inline COLORREF pixelOf(HWND window, int x, int y) {
    const ui::Size size = ui::clientSize(window);
    ui::Dib canvas(size.width, size.height);
    ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    const std::uint32_t pixel = canvas.row(y)[x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The colour at the centre of the picture control.
inline COLORREF centreOf(const saver::TSSWindow& window) {
    const ui::Size size = ui::clientSize(window.Picture->window());
    return pixelOf(window.Picture->window(), size.width / 2, size.height / 2);
}

}  // namespace fixtures
