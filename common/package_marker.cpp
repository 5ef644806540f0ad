/*
 * Checks for the marker and hands out its bytes from one constant, so both agree; a span of
 * another length is refused before any byte is compared.
 */
#include "common/package_marker.h"

namespace glimmer {

bool isPackageMarker(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kMarkerSize) return false;
    for (std::size_t i = 0; i < kMarkerSize; ++i)
        if (bytes[i] != static_cast<std::uint8_t>(kPackageMarker[i])) return false;
    return true;
}

std::array<std::uint8_t, kMarkerSize> packageMarkerBytes() {
    std::array<std::uint8_t, kMarkerSize> bytes{};
    for (std::size_t i = 0; i < kMarkerSize; ++i)
        bytes[i] = static_cast<std::uint8_t>(kPackageMarker[i]);
    return bytes;
}

}  // namespace glimmer
