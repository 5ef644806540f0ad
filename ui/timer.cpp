/*
 * Turns the WM_TIMER messages of a message-only window into OnTimer calls. Both setters store
 * their value and let apply() start or stop the one system timer from the two together.
 */
#include "ui/timer.h"

namespace ui {
namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

Timer::Timer() { createWindow(L"GlimmerTimer", {.parent = HWND_MESSAGE}); }

void Timer::setInterval(std::uint32_t milliseconds) {
    interval_ = milliseconds;
    apply();
}

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    apply();
}

// Setting the timer again restarts its count, as a changed interval should.
void Timer::apply() {
    // SetTimer raises an interval of 0 to its minimum, so 0 has to stop the timer here.
    if (enabled_ && interval_ > 0) {
        ::SetTimer(handle(), kTimerId, interval_, nullptr);
    } else {
        ::KillTimer(handle(), kTimerId);
    }
}

LRESULT Timer::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        if (OnTimer) OnTimer();
        return 0;
    }
    return ::DefWindowProcW(handle(), message, wParam, lParam);
}

}  // namespace ui
