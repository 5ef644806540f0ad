#include "ui/painted_window.h"

namespace ui {

LRESULT handlePaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           const PaintFunction& paint) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PaintDC dc(window);
            paint(dc.get(), clientSize(window));
            return 0;
        }
        case WM_PRINTCLIENT:
            paint(reinterpret_cast<HDC>(wParam), clientSize(window));
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace ui
