/*
 * Answers a window's painting messages through one paint function and leaves the rest to
 * DefWindowProcW.
 */
#include "ui/painted_window.h"

#include "ui/dib.h"

namespace ui {

LRESULT handlePaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           const PaintFunction& paint) {
    switch (message) {
        case WM_ERASEBKGND:
            // Nonzero claims the background is erased, so Windows does not fill it before
            // WM_PAINT.
            return 1;
        case WM_PAINT: {
            PaintDC dc(window);
            const picture::Size client = clientSize(window);
            Dib buffer(client.width, client.height);
            // Without a buffer paint is not called and nothing is copied.
            if (buffer) {
                paint(buffer.dc(), client);
                ::BitBlt(dc.get(), 0, 0, client.width, client.height, buffer.dc(), 0, 0, SRCCOPY);
            }
            return 0;
        }
        case WM_PRINTCLIENT:
            // The sender passes its own device context in wParam, so this path draws straight into
            // it.
            paint(reinterpret_cast<HDC>(wParam), clientSize(window));
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace ui
