/*
 * Registers a window class for this module unless the name is already registered there, in which
 * case the existing class and its procedure stay.
 */
#include "ui/window_procedure.h"

namespace ui {

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (::GetClassInfoExW(instance, name, &existing)) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // Without this style a double click arrives as two single presses, never as a
    // WM_LBUTTONDBLCLK.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hIcon = ::LoadIconW(instance, L"MAINICON");
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
}

}  // namespace ui
