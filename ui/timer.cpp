#include "ui/timer.h"

namespace ui {
namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

Timer::Timer() : window_(createHandlerWindow(L"GlimmerTimer", *this, {HWND_MESSAGE, {}, 0, 0})) {}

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
    if (enabled_ && interval_ > 0) {
        ::SetTimer(window_.get(), kTimerId, interval_, nullptr);
    } else {
        ::KillTimer(window_.get(), kTimerId);
    }
}

LRESULT Timer::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        if (OnTimer) OnTimer();
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace ui
