// The ten-byte marker "Glimmerbox" that ends both packages.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

inline constexpr std::string_view kPackageMarker = "Glimmerbox";
inline constexpr std::size_t kMarkerSize = 10;

// True when `bytes` are exactly the ten marker characters, letter case included.
bool isPackageMarker(std::span<const std::uint8_t> bytes);

std::array<std::uint8_t, kMarkerSize> packageMarkerBytes();

// The marker test of both readers on the last ten bytes of `file`: NotAPackage when
// they differ or the file is shorter than the marker.
Status checkPackageMarker(const ByteSource& file);

// Step 1 of both readers: the marker test, then the trailer that sits right before the
// marker, read into `trailer` (its size is the trailer's width). A file too short for
// trailer and marker is TooShort.
Status readPackageTail(const ByteSource& file, std::span<std::uint8_t> trailer, const char* what);

}  // namespace glimmer
