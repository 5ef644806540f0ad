#include "ui/container.h"

#include <commctrl.h>

namespace ui {
namespace {

LRESULT CALLBACK ForwardingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            return ::SendMessageW(::GetParent(window), message, wparam, lparam);
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(window, ForwardingProcedure, 0);
            break;
    }
    return ::DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void ForwardNotificationsToParent(HWND container) {
    ::SetWindowSubclass(container, ForwardingProcedure, 0, 0);
}

}  // namespace ui
