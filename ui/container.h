// Controls that hold other controls (group box, panel) pass their children's
// notifications and colour requests on to the form, which owns the handlers.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/window_subclass.h"

namespace ui {

class NotificationForwarding {
  public:
    // Starts passing the notifications that reach `container` on to its parent.
    void start(HWND container);

  private:
    std::optional<WindowSubclass> subclass_;
};

}  // namespace ui
