// Overflow-checked arithmetic on the 64-bit positions and sizes of the packages.
#pragma once

#include <cstdint>
#include <limits>

namespace glimmer {

// The largest value a stored integer may hold: 32-bit signed, never negative.
inline constexpr std::uint64_t kMaxField = std::numeric_limits<std::int32_t>::max();

inline bool checkedAdd(std::uint64_t a, std::uint64_t b, std::uint64_t& out) {
    return !__builtin_add_overflow(a, b, &out);
}

inline bool checkedMul(std::uint64_t a, std::uint64_t b, std::uint64_t& out) {
    return !__builtin_mul_overflow(a, b, &out);
}

}  // namespace glimmer
