// Step 1 of reading either package: the marker, then the trailer right before it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "common/byte_source.h"
#include "common/package_marker.h"
#include "common/result.h"

namespace glimmer {

template <class Trailer>
struct PackageHeader {
    Trailer trailer;
    std::uint64_t fileSize = 0;
    std::uint64_t trailerOffset = 0;  // fileSize - trailer - marker
};

// `decode` turns the trailer's `TrailerSize` bytes into a Result<Trailer>; it gets the
// trailer's offset in the file for its errors. The marker is tested first: a mismatch
// (or a file shorter than the marker) is ErrorKind::NotAPackage.
template <class Trailer, std::size_t TrailerSize, class Decode>
Result<PackageHeader<Trailer>> readPackageHeader(const ByteSource& file, const char* what,
                                                 Decode decode) {
    std::array<std::uint8_t, TrailerSize> bytes{};
    if (Status s = readPackageTail(file, bytes, what); !s) return s.error();
    PackageHeader<Trailer> header;
    header.fileSize = file.size();
    header.trailerOffset = file.size() - TrailerSize - kMarkerSize;
    Result<Trailer> trailer =
        decode(std::span<const std::uint8_t, TrailerSize>(bytes), header.trailerOffset);
    if (!trailer) return trailer.error();
    header.trailer = std::move(trailer.value());
    return header;
}

}  // namespace glimmer
