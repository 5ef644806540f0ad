// The ten-byte marker "Glimmerbox" that ends both packages.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>


namespace glimmer {

inline constexpr std::string_view kPackageMarker = "Glimmerbox";
inline constexpr std::size_t kMarkerSize = 10;

// True when `bytes` are exactly the ten marker characters, letter case included.
bool isPackageMarker(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kMarkerSize> packageMarkerBytes();

}  // namespace glimmer
