// The seconds setting: the panel's range, and what it becomes in the picture timer.
#pragma once

#include <cstdint>

#include "common/seconds_range.h"

namespace saver {

using glimmer::kMaxSeconds;
using glimmer::kMinSeconds;

// The picture timer's interval in milliseconds, from the unclamped setting: 0 for 0 (the
// timer never fires); saturated at the largest interval the system timer takes instead
// of wrapping round.
std::uint32_t timerIntervalMs(std::int32_t seconds);

}  // namespace saver
