/*
 * Routes a window's messages to the MessageHandler given at its creation, whose address is kept in
 * GWLP_USERDATA. createHandlerWindow() passes that address in, handOff() stores it at WM_NCCREATE
 * and reads it back for each later message. PaintedWindow is a handler that reduces drawing to one
 * paint() call.
 */
#include "ui/window_class.h"

#include "ui/dib.h"

namespace ui {
namespace {

LRESULT CALLBACK handOff(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Still null for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO; those get
    // the default handling.
    auto* handler = reinterpret_cast<MessageHandler*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // The link is cut before the handler sees this last message; the pointer already read still
    // delivers it.
    if (message == WM_NCDESTROY) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (handler) {
        // An exception is swallowed here, and control falls through to DefWindowProcW.
        try {
            return handler->handleMessage(window, message, wParam, lParam);
        } catch (...) {
        }
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void registerOnce(const wchar_t* className) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = handOff;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = className;
    ::RegisterClassExW(&windowClass);  // a second registration fails harmlessly
}

}  // namespace

// The handler is held by address only, so it must outlive the window. The result is empty when the
// system refuses the window.
OwnedWindow createHandlerWindow(const wchar_t* className, MessageHandler& handler,
                                const WindowPlacement& placement) {
    registerOnce(className);
    const RECT& r = placement.rect;
    return OwnedWindow(::CreateWindowExW(
        placement.exStyle, className, L"", placement.style, r.left, r.top, r.right - r.left,
        r.bottom - r.top, placement.parent, nullptr, ::GetModuleHandleW(nullptr), &handler));
}

LRESULT PaintedWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background as erased, so paint() has to cover the whole client area.
            return 1;
        case WM_PAINT: {
            PaintDC dc(window);
            const Size client = clientSize(window);
            Dib buffer(client.width, client.height);
            // Without a buffer nothing is drawn, but the message still counts as handled.
            if (buffer) {
                paint(buffer.dc(), client, window);
                ::BitBlt(dc.get(), 0, 0, client.width, client.height, buffer.dc(), 0, 0, SRCCOPY);
            }
            return 0;
        }
        case WM_PRINTCLIENT:
            // The sender supplies the target context in wParam, so this draws straight into it
            // without a buffer.
            paint(reinterpret_cast<HDC>(wParam), clientSize(window), window);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

Size clientSize(HWND window) {
    RECT r{};
    ::GetClientRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace ui
