// The monitors of the desktop, and where each lies in one window that covers them all.
#pragma once

#include <vector>

#include "picture/rect.h"

namespace picture {

struct Monitor {
    Rect bounds;  // in screen coordinates: left of or above the primary one is negative
    bool primary = false;
};

// The monitors' rectangles in the order the show goes across them: the primary first,
// then the others from left to right, and from top to bottom where they share a left edge.
std::vector<Rect> orderMonitors(std::vector<Monitor> monitors);

// The smallest rectangle holding every monitor: the virtual screen.
Rect boundingRect(const std::vector<Rect>& monitors);

// Each monitor's rectangle in the client coordinates of a window over the virtual screen.
std::vector<Rect> monitorAreas(const std::vector<Rect>& monitors);

}  // namespace picture
