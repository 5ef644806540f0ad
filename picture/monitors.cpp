/*
 * Sorts the monitors, finds the rectangle around them and shifts each one so that this rectangle's
 * top left corner becomes the origin.
 */
#include "picture/monitors.h"

#include <algorithm>

namespace picture {

std::vector<Rect> orderMonitors(std::vector<Monitor> monitors) {
    // The sort is stable, so monitors that tie on every key keep their incoming order.
    std::stable_sort(monitors.begin(), monitors.end(), [](const Monitor& a, const Monitor& b) {
        if (a.primary != b.primary) return a.primary;
        if (a.bounds.left != b.bounds.left) return a.bounds.left < b.bounds.left;
        return a.bounds.top < b.bounds.top;
    });
    std::vector<Rect> ordered;
    for (const Monitor& monitor : monitors) ordered.push_back(monitor.bounds);
    return ordered;
}

Rect boundingRect(const std::vector<Rect>& monitors) {
    if (monitors.empty()) return {};
    // Starting from a real monitor matters: an empty rectangle would pull the origin into the
    // result.
    Rect all = monitors.front();
    for (const Rect& monitor : monitors) {
        all.left = std::min(all.left, monitor.left);
        all.top = std::min(all.top, monitor.top);
        all.right = std::max(all.right, monitor.right);
        all.bottom = std::max(all.bottom, monitor.bottom);
    }
    return all;
}

std::vector<Rect> monitorAreas(const std::vector<Rect>& monitors) {
    const Rect all = boundingRect(monitors);
    std::vector<Rect> areas;
    for (const Rect& monitor : monitors) {
        // With the leftmost edge at -1920, a monitor starting at 0 lands at 1920.
        areas.push_back({monitor.left - all.left, monitor.top - all.top, monitor.right - all.left,
                         monitor.bottom - all.top});
    }
    return areas;
}

}  // namespace picture
