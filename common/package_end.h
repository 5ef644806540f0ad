// Where a package ends. Unsigned, that is the end of the file. Signing appends a
// certificate table behind the package (after up to 7 zero bytes that align it to 8),
// and the PE header's security directory says where it begins: the package then ends
// there. Every position of both formats is counted from this end.
#pragma once

#include <cstdint>
#include <span>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

// The marker may be followed by at most this many zero bytes before a certificate table.
inline constexpr std::uint64_t kMaxCertificatePadding = 7;

// The end of the package in `file`: the file's size when its last ten bytes are the
// marker; otherwise the start of a certificate table that ends exactly at the end of
// the file, less the zero padding before it, when the marker ends there. Anything else
// is NotAPackage, at the byte that is wrong: no marker at the end, or a table of size
// 0, passing the end of the file, ending before it, or without the marker before it.
Result<std::uint64_t> findPackageEnd(const ByteSource& file);

// Step 1 of both readers: the package's end, then the trailer that sits right before
// its marker, read into `trailer` (its size is the trailer's width). A package too
// short for trailer and marker is TooShort. Gives the package's end.
Result<std::uint64_t> readPackageTail(const ByteSource& file, std::span<std::uint8_t> trailer,
                                      const char* what);

}  // namespace glimmer
