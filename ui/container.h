// Controls that hold other controls (group box, panel) pass their children's
// notifications and colour requests on to the form, which owns the handlers.
#pragma once

#include <windows.h>

namespace ui {

void ForwardNotificationsToParent(HWND container);

}  // namespace ui
