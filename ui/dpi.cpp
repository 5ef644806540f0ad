/*
 * Answers DPI questions through newer user32 functions where they exist, and from the system's DPI
 * elsewhere. Each public function keeps its looked-up pointer in a static, so the lookup runs once
 * per process.
 */
#include "ui/dpi.h"

#include "ui/handles.h"

namespace ui {
namespace {

// A function of user32 looked up at run time, so that the programs still start on systems
// that lack it; nullptr there.
template <typename Function>
Function user32Function(const char* name) {
    // user32 is already loaded, so its module handle is borrowed and needs no release.
    const FARPROC found = ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

int systemDpi() { return ::GetDeviceCaps(WindowDC(nullptr).get(), LOGPIXELSY); }

}  // namespace

int windowDpi(HWND window) {
    static const auto getDpiForWindow = user32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (window && getDpiForWindow) return static_cast<int>(getDpiForWindow(window));
    return systemDpi();
}

int systemMetricForDpi(int index, int dpi) {
    static const auto getSystemMetricsForDpi =
        user32Function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (getSystemMetricsForDpi) return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    // MulDiv rounds to the nearest: a metric of 17 at a system DPI of 96 becomes 25.5, so 26, at
    // 144.
    return ::MulDiv(::GetSystemMetrics(index), dpi, systemDpi());
}

RECT windowRectForClient(picture::Size client, DWORD style, DWORD exStyle, int dpi) {
    static const auto adjustWindowRectExForDpi =
        user32Function<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    // Borders grow this outwards: with 8 pixels on either side, a client 300 wide gives left -8
    // and right 308, so 316 in all.
    RECT outer{0, 0, client.width, client.height};
    if (adjustWindowRectExForDpi)
        adjustWindowRectExForDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi));
    else
        ::AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    return outer;
}

}  // namespace ui
