// Step 1 of reading either package: the marker, then the trailer right before it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "common/byte_source.h"
#include "common/package_end.h"
#include "common/package_marker.h"
#include "common/result.h"

namespace glimmer {

template <class Trailer>
struct PackageHeader {
    Trailer trailer;
    // The file's size, or where a certificate table begins (common/package_end.h).
    std::uint64_t packageEnd = 0;
    std::uint64_t trailerOffset = 0;  // packageEnd - trailer - marker
};

// `decode` turns the trailer's `TrailerSize` bytes into a Result<Trailer>; it gets the
// trailer's offset in the file for its errors. The package's end and marker come first:
// a file without them is ErrorKind::NotAPackage.
template <class Trailer, std::size_t TrailerSize, class Decode>
Result<PackageHeader<Trailer>> readPackageHeader(const ByteSource& file, const char* what,
                                                 Decode decode) {
    std::array<std::uint8_t, TrailerSize> bytes{};
    auto end = readPackageTail(file, bytes, what);
    if (!end) return end.error();
    PackageHeader<Trailer> header;
    header.packageEnd = *end;
    header.trailerOffset = *end - TrailerSize - kMarkerSize;
    Result<Trailer> trailer =
        decode(std::span<const std::uint8_t, TrailerSize>(bytes), header.trailerOffset);
    if (!trailer) return trailer.error();
    header.trailer = std::move(trailer.value());
    return header;
}

}  // namespace glimmer
