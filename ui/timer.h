// The timer: calls OnTimer every Interval milliseconds while enabled, on the thread that
// made it, as a window message. An interval of 0 never fires.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "ui/window_class.h"

namespace ui {

class Timer final : private MessageHandler {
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
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void apply();

    std::uint32_t interval_ = 1000;
    bool enabled_ = false;
    OwnedWindow window_;  // its destruction kills the system timer
};

}  // namespace ui
