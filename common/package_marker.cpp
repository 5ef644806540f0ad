/*
 * Tests the marker at the end of a file and reads the trailer in front of it. readPackageTail
 * tests the marker first, so a file without it is NotAPackage whatever its length. Sizes are
 * compared before they are subtracted, since the unsigned difference would wrap.
 */
#include "common/package_marker.h"

#include <string>

namespace glimmer {

bool isPackageMarker(std::span<const std::uint8_t> bytes) {
    // Keeps the loop below inside the span.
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

Status checkPackageMarker(const ByteSource& file) {
    const std::uint64_t size = file.size();
    if (size < kMarkerSize)
        return makeError(ErrorKind::NotAPackage, std::nullopt, "marker",
                         "file shorter than the marker");
    std::array<std::uint8_t, kMarkerSize> marker{};
    if (Status s = file.read(size - kMarkerSize, marker, "marker"); !s) return s;
    if (!isPackageMarker(marker))
        return makeError(ErrorKind::NotAPackage, size - kMarkerSize, "marker");
    return {};
}

Status readPackageTail(const ByteSource& file, std::span<std::uint8_t> trailer, const char* what) {
    if (Status s = checkPackageMarker(file); !s) return s;
    const std::uint64_t tail = trailer.size() + kMarkerSize;
    if (file.size() < tail)
        return makeError(ErrorKind::TooShort, std::nullopt, what,
                         "file of " + std::to_string(file.size()) + " bytes");
    // For a 100-byte trailer in a 1000-byte file, tail is 110 and the read starts at 890.
    return file.read(file.size() - tail, trailer, what);
}

}  // namespace glimmer
