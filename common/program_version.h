// The version number a Windows program image states in its version resource, read from
// the image's bytes alone: the PE headers (common/pe_headers.h), the resource directory
// (type, name, language) and the fixed part of the VS_VERSIONINFO block. Portable, so
// that glimmerpack can name the program in front of a package on any system.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

// The FileVersion of the fixed file information: major, minor, build, revision.
struct ProgramVersion {
    std::array<std::uint16_t, 4> parts{};
    // "1.0.0", or "1.0.0.4" when the revision is not 0.
    std::string text() const;
    bool operator==(const ProgramVersion&) const = default;
};

// Nothing when `image` is no PE program or carries no version resource. A PE image
// whose headers or resource directory point outside it is an error. No read leaves the
// image, the directory is followed exactly three levels deep and every count is checked
// against the bytes present before it is used.
Result<std::optional<ProgramVersion>> readProgramVersion(const ByteSource& image);

}  // namespace glimmer
