/*
 * Subclasses a container window so that its children's notifications and colour requests go to its
 * parent, whose answer is returned as the container's own; other messages continue along the
 * subclass chain.
 */
#include "ui/container.h"

namespace ui {

void NotificationForwarding::start(HWND container) {
    subclass_.emplace(container, [this, container](UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            case WM_COMMAND:
            case WM_NOTIFY:
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLORBTN:
            case WM_CTLCOLOREDIT:
                return ::SendMessageW(::GetParent(container), message, wparam, lparam);
        }
        return subclass_->callNext(message, wparam, lparam);
    });
}

}  // namespace ui
