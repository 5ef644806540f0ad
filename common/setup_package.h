// The installer package appended to `setup`: one complete saver file, the
// SetupTrailer and the marker.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/byte_source.h"
#include "common/package_field.h"
#include "common/package_header.h"
#include "common/package_marker.h"
#include "common/result.h"

namespace glimmer {

struct SetupTrailer {
    std::int32_t PackageSize = 0;
    std::string SaverFileName;  // raw ANSI bytes
    std::string SaverTitle;
    bool operator==(const SetupTrailer&) const = default;
};

inline constexpr std::size_t kSaverFileNameWidth = 256;
inline constexpr std::size_t kSaverTitleWidth = 32;

inline constexpr PackageField<SetupTrailer> kSetupTrailerFields[] = {
    countField(0, "PackageSize", &SetupTrailer::PackageSize),
    textField(4, kSaverFileNameWidth, "SaverFileName", &SetupTrailer::SaverFileName,
              kSaverFileNameWidth),
    textField(260, kSaverTitleWidth, "SaverTitle", &SetupTrailer::SaverTitle, kSaverTitleWidth),
};

inline constexpr std::size_t kSetupTrailerSize = recordSize(kSetupTrailerFields);
inline constexpr std::size_t kSetupTailSize = kSetupTrailerSize + kMarkerSize;
static_assert(kSetupTrailerSize == 292 && kSetupTailSize == 302);

using SetupTrailerBytes = std::array<std::uint8_t, kSetupTrailerSize>;

// A negative PackageSize is refused here already: nothing else places the saver file.
Result<SetupTrailer> decodeSetupTrailer(std::span<const std::uint8_t, kSetupTrailerSize> bytes,
                                        std::uint64_t offset);
Result<SetupTrailerBytes> encodeSetupTrailer(const SetupTrailer& trailer);

// Step 1: the trailer and the marker (marker first: NotAPackage on mismatch).
using SetupHeader = PackageHeader<SetupTrailer>;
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
