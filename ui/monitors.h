// The monitors the system reports.
#pragma once

#include <vector>

#include "picture/rect.h"

namespace ui {

// Every monitor's rectangle in screen coordinates, in the order of orderMonitors: the
// primary one first. The primary screen alone when the system lists none.
std::vector<picture::Rect> displayMonitors();

}  // namespace ui
