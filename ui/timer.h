// The timer: calls OnTimer every Interval milliseconds while enabled, on the thread that
// made it, as a window message. An interval of 0 never fires.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "ui/window.h"

namespace ui {

class Timer final : private BaseWindow<Timer> {
    friend class BaseWindow<Timer>;

  public:
    Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() = default;

    std::function<void()> OnTimer;

    void setInterval(std::uint32_t milliseconds);
    std::uint32_t interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void apply();

    std::uint32_t interval_ = 1000;
    bool enabled_ = false;  // the window's destruction kills the system timer
};

}  // namespace ui
