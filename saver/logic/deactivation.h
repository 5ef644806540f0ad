// Whether one queued message ends a running screen saver.
#pragma once

#include <cstdint>

namespace saver {

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Keys, system keys, activation changes and the three button presses always end it; a
// mouse move ends it when the pointer (the low and high unsigned 16 bits of lParam, from
// `origin`, the screen position of the client area the move went to) is more than 5
// pixels from `startPoint` on either axis. Releases and the wheel never do.
bool endsScreenSaver(std::uint32_t message, std::uint32_t lParam, ScreenPoint startPoint,
                     ScreenPoint origin = {});

}  // namespace saver
