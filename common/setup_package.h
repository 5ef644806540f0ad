// The installer package appended to `setup`: one complete saver file, the
// 292-byte SetupTrailer and the marker.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/byte_source.h"
#include "common/result.h"

namespace glimmer {

inline constexpr std::size_t kSetupTrailerSize = 292;
inline constexpr std::size_t kSetupTailSize = 302;  // trailer and marker
inline constexpr std::size_t kSaverFileNameWidth = 256;
inline constexpr std::size_t kSaverTitleWidth = 32;

struct SetupTrailer {
    std::int32_t PackageSize = 0;
    std::string SaverFileName;  // raw ANSI bytes
    std::string SaverTitle;
    bool operator==(const SetupTrailer&) const = default;
};

using SetupTrailerBytes = std::array<std::uint8_t, kSetupTrailerSize>;

Result<SetupTrailer> decodeSetupTrailer(std::span<const std::uint8_t, kSetupTrailerSize> bytes,
                                        std::uint64_t offset);
Result<SetupTrailerBytes> encodeSetupTrailer(const SetupTrailer& trailer);

// Step 1: the trailer and the marker (marker first: NotAPackage on mismatch).
struct SetupHeader {
    SetupTrailer trailer;
    std::uint64_t fileSize = 0;
    std::uint64_t trailerOffset = 0;  // fileSize - 302
};
Result<SetupHeader> readSetupHeader(const ByteSource& file);

// Step 2: the saver file, PackageSize - 302 bytes at Size - PackageSize. PackageSize
// must be at least 302 and at most the file size; 302 gives an empty block.
Result<Block> locateSaverFile(const SetupHeader& header);

// Writes image, saver file, trailer (PackageSize = saver length + 302) and marker.
// Fails when PackageSize passes the 32-bit signed limit or a text does not fit.
Status writeSetupFile(ByteSink& sink, const ByteSource& image, const ByteSource& saver,
                      const std::string& saverFileName, const std::string& saverTitle,
                      const ProgressFn& progress = {});

}  // namespace glimmer
