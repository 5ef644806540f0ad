// The one hand-off from Win32 to the objects that own windows. A window object passes
// `this` as the creation parameter; the procedure keeps it from WM_NCCREATE on and hands
// every message to T::handleMessage. No exception leaves a window procedure.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "picture/rect.h"
#include "ui/debug_output.h"
#include "ui/failure.h"
#include "ui/handles.h"
#include "ui/text.h"

namespace ui {

struct WindowPlacement {
    HWND parent = nullptr;  // HWND_MESSAGE for a window that only receives messages
    RECT rect{};
    DWORD style = 0;
    DWORD exStyle = 0;
    const wchar_t* caption = L"";
};

// Registers a window class of this module on first use; later calls find it registered.
void registerWindowClass(const wchar_t* name, WNDPROC procedure);

// Runs `handling` for one message. An exception escaping it ends here: its text goes to
// the debug output and `onFailure` runs inside the catch (it may rethrow to read it);
// the message is then answered with 0.
template <typename Handling, typename OnFailure>
LRESULT handleGuarded(Handling&& handling, OnFailure&& onFailure) noexcept {
    try {
        return std::forward<Handling>(handling)();
    } catch (...) {
        writeCurrentExceptionToDebugOutput("window procedure");
        try {
            std::forward<OnFailure>(onFailure)();
        } catch (...) {
            writeCurrentExceptionToDebugOutput("failure report");
        }
    }
    return 0;
}

// The base of every window object. T provides
//   LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
// and may provide `void reportFailure()`, called inside the catch when a handler failed.
template <typename T>
class BaseWindow {
  public:
    HWND handle() const { return window_.get(); }

    // Does nothing more than the debug output for a failed handler.
    void reportFailure() {}

  protected:
    BaseWindow() = default;
    // The window goes with its object; the object stops receiving its messages first, as
    // its derived part is already gone.
    ~BaseWindow() {
        if (window_) ::SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
    }
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // Creates the window; handle() is set from its first message on. WindowNotCreated
    // when the system refuses.
    void createWindow(const wchar_t* className, const WindowPlacement& placement) {
        registerWindowClass(className, &BaseWindow::procedure);
        const RECT& r = placement.rect;
        ::CreateWindowExW(placement.exStyle, className, placement.caption, placement.style, r.left,
                          r.top, r.right - r.left, r.bottom - r.top, placement.parent, nullptr,
                          ::GetModuleHandleW(nullptr), static_cast<T*>(this));
        if (!window_) throw WindowNotCreated(narrowAnsi(className));
    }
    // Destroys the window now; its messages still reach the object while it goes, and
    // handle() stays its window until WM_NCDESTROY lets go of it.
    void destroyWindow() { window_.closeHeld(); }

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->window_.reset(window);
        }
        auto* self = reinterpret_cast<T*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self) return ::DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->window_.release();
            return ::DefWindowProcW(window, message, wParam, lParam);
        }
        return handleGuarded([&] { return self->handleMessage(message, wParam, lParam); },
                             [&] { self->reportFailure(); });
    }

    OwnedWindow window_;
};

// The text of any window: a form's caption, a control's text.
std::wstring windowText(HWND window);

picture::Size clientSize(HWND window);

}  // namespace ui
