#include <gtest/gtest.h>

#include "saver/logic/deactivation.h"

using saver::endsScreenSaver;
using saver::ScreenPoint;

namespace {

std::uint32_t position(std::uint32_t x, std::uint32_t y) { return (y << 16) | x; }

constexpr std::uint32_t kMouseMove = 0x0200;

}  // namespace

TEST(EndsScreenSaver, MessageTable) {
    const struct {
        std::uint32_t message;
        bool ends;
        const char* name;
    } cases[] = {
        {0x0100, true, "WM_KEYDOWN"},     {0x0101, true, "WM_KEYUP"},
        {0x0104, true, "WM_SYSKEYDOWN"},  {0x0105, true, "WM_SYSKEYUP"},
        {0x0006, true, "WM_ACTIVATE"},    {0x0086, true, "WM_NCACTIVATE"},
        {0x001C, true, "WM_ACTIVATEAPP"}, {0x0201, true, "WM_LBUTTONDOWN"},
        {0x0204, true, "WM_RBUTTONDOWN"}, {0x0207, true, "WM_MBUTTONDOWN"},
        {0x0202, false, "WM_LBUTTONUP"},  {0x0205, false, "WM_RBUTTONUP"},
        {0x0208, false, "WM_MBUTTONUP"},  {0x0203, false, "WM_LBUTTONDBLCLK"},
        {0x020A, false, "WM_MOUSEWHEEL"}, {0x020B, false, "WM_XBUTTONDOWN"},
        {0x0102, false, "WM_CHAR"},       {0x0113, false, "WM_TIMER"},
        {0x000F, false, "WM_PAINT"},      {0x0112, false, "WM_SYSCOMMAND"},
    };
    // A far-away pointer position must not matter for anything but mouse moves.
    for (const auto& c : cases) {
        EXPECT_EQ(endsScreenSaver(c.message, position(900, 900), {0, 0}), c.ends) << c.name;
    }
}

TEST(EndsScreenSaver, MouseMoveOnlyBeyondFivePixels) {
    const struct {
        ScreenPoint start;
        std::uint32_t x, y;
        bool ends;
    } cases[] = {
        {{100, 100}, 100, 100, false},                                // where it started
        {{100, 100}, 105, 105, false},                                // 5 on both axes stays
        {{100, 100}, 95, 95, false},   {{100, 100}, 106, 100, true},  // 6 on one axis ends
        {{100, 100}, 100, 94, true},   {{100, 100}, 94, 105, true},
        {{0, 0}, 65535, 0, true},  // coordinates are unsigned: no wrap to -1
        {{-1, 0}, 65535, 0, true},     {{65535, 0}, 65530, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(endsScreenSaver(kMouseMove, position(c.x, c.y), c.start), c.ends)
            << c.x << "," << c.y << " from " << c.start.x << "," << c.start.y;
    }
}

// On several monitors a move reports its position within the monitor's picture; the
// pointer's screen position adds that picture's origin, which may be negative.
TEST(EndsScreenSaver, MouseMoveOnAnyMonitorCountsFromItsScreenPosition) {
    const struct {
        ScreenPoint start, origin;
        std::uint32_t x, y;
        bool ends;
    } cases[] = {
        {{1500, 400}, {1280, 0}, 220, 400, false},  // where it started, on the second monitor
        {{1500, 400}, {1280, 0}, 225, 405, false}, {{1500, 400}, {1280, 0}, 226, 400, true},
        {{600, 400}, {1280, 0}, 0, 400, true},      // moved over from the primary monitor
        {{-4, 400}, {-1024, 0}, 1020, 400, false},  // left of the primary: negative screen x
        {{-4, 400}, {-1024, 0}, 1014, 400, true},  {{-4, 400}, {-1024, 0}, 1020, 394, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(endsScreenSaver(kMouseMove, position(c.x, c.y), c.start, c.origin), c.ends)
            << c.x << "," << c.y << " from " << c.origin.x << "," << c.origin.y;
    }
}
