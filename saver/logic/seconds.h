// What the seconds setting becomes in the panel and in the picture timer.
#pragma once

#include <cstdint>

namespace saver {

inline constexpr std::int32_t kMinSeconds = 1;
inline constexpr std::int32_t kMaxSeconds = 60;

// The value the seconds spin edit holds: clamped into 1 to 60.
std::int32_t spinEditSeconds(std::int32_t seconds);

// The picture timer's interval in milliseconds, from the unclamped setting: 0 for 0 (the
// timer never fires); saturated at the largest interval the system timer takes instead
// of wrapping round.
std::uint32_t timerIntervalMs(std::int32_t seconds);

}  // namespace saver
