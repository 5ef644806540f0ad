// The hand-off from Win32 to a window object: `this` travels in the creation
// parameter, is kept in GWLP_USERDATA, and every message goes to Owner::handleMessage.
// No exception leaves a window procedure: a failure goes to the application's report.
#pragma once

#include <windows.h>

namespace ui {

template <typename Owner>
LRESULT CALLBACK WindowProcedureOf(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* owner = static_cast<Owner*>(created->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->attachWindow(window);
    }
    auto* owner = reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner) return ::DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->detachWindow();
        return ::DefWindowProcW(window, message, wparam, lparam);
    }
    try {
        return owner->handleMessage(message, wparam, lparam);
    } catch (...) {
        owner->application().reportCurrentException();
    }
    return 0;
}

// Registers a window class of this module once; later calls find it registered.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure);

}  // namespace ui
