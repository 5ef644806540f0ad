// Turns an object's member into the window procedure of one window: the object travels
// in a window property and one static procedure hands each message to it.
#pragma once

#include <windows.h>

#include <functional>

namespace ui {

class WindowThunk {
  public:
    using Handler = std::function<LRESULT(UINT message, WPARAM wparam, LPARAM lparam)>;

    WindowThunk(HWND window, Handler handler);
    // Takes the property off a window that still exists.
    ~WindowThunk();
    WindowThunk(const WindowThunk&) = delete;
    WindowThunk& operator=(const WindowThunk&) = delete;

    // The procedure to install on the window.
    static WNDPROC procedure();
    // The window, or nothing once it has been destroyed.
    HWND window() const { return window_; }

  private:
    static LRESULT CALLBACK Route(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HWND window_;
    Handler handler_;
};

}  // namespace ui
