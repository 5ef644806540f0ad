/*
 * Installs route() as a common-controls subclass, with the object's address as both id and
 * reference data. The id keeps several subclasses on one window apart; the data leads route() back
 * to its object.
 */
#include "ui/window_subclass.h"

#include <commctrl.h>

#include "ui/window.h"

namespace ui {

WindowSubclass::WindowSubclass(HWND window, Handler handler)
    : window_(window), handler_(std::move(handler)) {
    ::SetWindowSubclass(window_, &WindowSubclass::route, reinterpret_cast<UINT_PTR>(this),
                        reinterpret_cast<DWORD_PTR>(this));
}

WindowSubclass::~WindowSubclass() { remove(); }

void WindowSubclass::remove() {
    // Runs at WM_NCDESTROY and again in the destructor; the null window makes the second call do
    // nothing.
    if (window_)
        ::RemoveWindowSubclass(window_, &WindowSubclass::route, reinterpret_cast<UINT_PTR>(this));
    window_ = nullptr;
}

LRESULT WindowSubclass::callNext(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT CALLBACK WindowSubclass::route(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) {
    auto& subclass = *reinterpret_cast<WindowSubclass*>(self);
    if (message == WM_NCDESTROY) {
        subclass.remove();
        // Uses the parameter, as remove() has just cleared window_. The handler never sees this
        // message.
        return ::DefSubclassProc(window, message, wParam, lParam);
    }
    return handleGuarded([&] { return subclass.handler_(message, wParam, lParam); }, [] {});
}

}  // namespace ui
