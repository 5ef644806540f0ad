// Puts a handler in front of the procedure of a window that is not ours to create (an
// edit box, a group box, a form already running), for as long as this object lives or
// the window does, whichever ends first. Several may stack on one window; each goes
// without disturbing the others.
#pragma once

#include <windows.h>

#include <functional>

namespace ui {

class WindowSubclass {
  public:
    // Sees each message first; passes it on with callNext or answers it itself.
    using Handler = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

    WindowSubclass(HWND window, Handler handler);
    // Takes the handler off a window that still exists.
    ~WindowSubclass();
    WindowSubclass(const WindowSubclass&) = delete;
    WindowSubclass& operator=(const WindowSubclass&) = delete;

    // The window, or nothing once it has been destroyed.
    HWND window() const { return window_; }
    // The procedure that was there before this one; only from inside the handler.
    LRESULT callNext(UINT message, WPARAM wParam, LPARAM lParam) const;

  private:
    static LRESULT CALLBACK route(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR self);
    void remove();

    HWND window_;
    Handler handler_;
};

}  // namespace ui
