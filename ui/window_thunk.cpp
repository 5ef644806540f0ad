/*
 * Links a window to its thunk through a property that Route() looks up for each message. The
 * constructor sets only that property; installing procedure() is left to the caller.
 */
#include "ui/window_thunk.h"

namespace ui {
namespace {

constexpr wchar_t kThunkProperty[] = L"GlimmerWindowThunk";

}  // namespace

WindowThunk::WindowThunk(HWND window, Handler handler)
    : window_(window), handler_(std::move(handler)) {
    ::SetPropW(window_, kThunkProperty, this);
}

WindowThunk::~WindowThunk() {
    if (window_) ::RemovePropW(window_, kThunkProperty);
}

WNDPROC WindowThunk::procedure() { return &WindowThunk::Route; }

LRESULT CALLBACK WindowThunk::Route(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* thunk = static_cast<WindowThunk*>(::GetPropW(window, kThunkProperty));
    if (!thunk) return ::DefWindowProcW(window, message, wparam, lparam);
    // The handler sees WM_NCDESTROY too and must leave the thunk alive, as its window_ is cleared
    // afterwards.
    const LRESULT result = thunk->handler_(message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        ::RemovePropW(window, kThunkProperty);
        thunk->window_ = nullptr;
    }
    return result;
}

}  // namespace ui
