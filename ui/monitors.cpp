/*
 * Asks Windows for the attached monitors and turns them into plain rectangles. The enumeration
 * calls back once per monitor, each call appends to one vector reached through the callback's
 * LPARAM, and the filled vector then goes to orderMonitors.
 */
#include "ui/monitors.h"

#include <windows.h>

#include "picture/monitors.h"

namespace ui {
namespace {

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless cbSize names the structure's size.
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        reinterpret_cast<std::vector<picture::Monitor>*>(found)->push_back(
            {{r.left, r.top, r.right, r.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    // TRUE keeps the enumeration going, so a monitor whose details cannot be read is merely left
    // out.
    return TRUE;
}

}  // namespace

std::vector<picture::Rect> displayMonitors() {
    std::vector<picture::Monitor> found;
    ::EnumDisplayMonitors(nullptr, nullptr, &addMonitor, reinterpret_cast<LPARAM>(&found));
    if (found.empty())
        return {{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}};
    return picture::orderMonitors(std::move(found));
}

}  // namespace ui
