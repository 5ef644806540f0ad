#include "saver/logic/seconds.h"

#include <algorithm>

namespace saver {
namespace {

// USER_TIMER_MAXIMUM: the system raises longer intervals to it anyway.
constexpr std::int64_t kLongestTimerInterval = 0x7FFFFFFF;

}  // namespace

std::uint32_t timerIntervalMs(std::int32_t seconds) {
    const std::int64_t ms = std::int64_t{seconds} * 1000;
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, kLongestTimerInterval));
}

}  // namespace saver
