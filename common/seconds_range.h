// The seconds per picture that the configuration panel offers and the authoring tool
// writes.
#pragma once

#include <cstdint>

namespace glimmer {

inline constexpr std::int32_t kMinSeconds = 1;
inline constexpr std::int32_t kMaxSeconds = 60;

}  // namespace glimmer
