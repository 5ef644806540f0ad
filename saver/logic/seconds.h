// The seconds setting: the panel's range, and what it becomes in the picture timer.
#pragma once

#include <cstdint>

namespace saver {

inline constexpr std::int32_t kMinSeconds = 1;
inline constexpr std::int32_t kMaxSeconds = 60;

// The picture timer's interval in milliseconds, from the unclamped setting: 0 for 0 (the
// timer never fires); saturated at the largest interval the system timer takes instead
// of wrapping round.
std::uint32_t timerIntervalMs(std::int32_t seconds);

}  // namespace saver
