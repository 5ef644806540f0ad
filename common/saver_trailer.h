// The fixed records of the saver package: the SaverTrailer before the marker and the
// ImageEntry records of the image directory, each laid out by one field table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/package_field.h"
#include "common/package_marker.h"
#include "common/result.h"

namespace glimmer {

// Texts are raw ANSI bytes; integers as stored, negative ones included.
struct SaverTrailer {
    std::int32_t DataSize = 0;
    std::int32_t ImageCount = 0;
    std::int32_t Seconds = 0;
    std::int32_t BackgroundOffset = 0;
    std::int32_t BackgroundSize = 0;
    std::int32_t SoundSize = 0;
    std::uint32_t GradientColorStart = 0;  // 0x00BBGGRR
    std::uint32_t GradientColorStop = 0;
    bool Stretch = false;
    bool Loop = false;
    bool Mute = false;
    std::string Title;
    std::string Description;
    std::string WebsiteUrl;
    std::string SoundExt;
    std::string BackgroundExt;
    bool KeepProportions = false;  // bit 0 of byte 381, once reserved
    bool operator==(const SaverTrailer&) const = default;
};

struct ImageEntry {
    std::int32_t ImageOffset = 0;  // absolute, from the first byte of the saver file
    std::int32_t ImageSize = 0;
    std::string ImageExt;
    bool operator==(const ImageEntry&) const = default;
};

// Field widths of the texts (bytes of the ANSI code page).
inline constexpr std::size_t kTitleWidth = 32;
inline constexpr std::size_t kDescriptionWidth = 202;
inline constexpr std::size_t kWebsiteUrlWidth = 102;  // at most 101 bytes and a NUL
inline constexpr std::size_t kExtWidth = 5;
inline constexpr std::size_t kImageExtWidth = 8;  // only the first five are significant

inline constexpr PackageField<SaverTrailer> kSaverTrailerFields[] = {
    countField(0, "DataSize", &SaverTrailer::DataSize),
    countField(4, "ImageCount", &SaverTrailer::ImageCount),
    countField(8, "Seconds", &SaverTrailer::Seconds),
    countField(12, "BackgroundOffset", &SaverTrailer::BackgroundOffset),
    countField(16, "BackgroundSize", &SaverTrailer::BackgroundSize),
    countField(20, "SoundSize", &SaverTrailer::SoundSize),
    colourField(24, "GradientColorStart", &SaverTrailer::GradientColorStart),
    colourField(28, "GradientColorStop", &SaverTrailer::GradientColorStop),
    flagField(32, "Stretch", &SaverTrailer::Stretch),
    flagField(33, "Loop", &SaverTrailer::Loop),
    flagField(34, "Mute", &SaverTrailer::Mute),
    textField(35, kTitleWidth, "Title", &SaverTrailer::Title, kTitleWidth),
    textField(67, kDescriptionWidth, "Description", &SaverTrailer::Description, kDescriptionWidth),
    textField(269, kWebsiteUrlWidth, "WebsiteUrl", &SaverTrailer::WebsiteUrl, kWebsiteUrlWidth - 1),
    textField(371, kExtWidth, "SoundExt", &SaverTrailer::SoundExt, kExtWidth),
    textField(376, kExtWidth, "BackgroundExt", &SaverTrailer::BackgroundExt, kExtWidth),
    bitField(381, 0, "KeepProportions", &SaverTrailer::KeepProportions),
    reservedField<SaverTrailer>(382, 2, "reserved bytes"),
};

inline constexpr PackageField<ImageEntry> kImageEntryFields[] = {
    countField(0, "ImageOffset", &ImageEntry::ImageOffset),
    countField(4, "ImageSize", &ImageEntry::ImageSize),
    textField(8, kExtWidth, "ImageExt", &ImageEntry::ImageExt, kExtWidth),
    reservedField<ImageEntry>(8 + kExtWidth, kImageExtWidth - kExtWidth, "ImageExt bytes 5 to 7"),
};

inline constexpr std::size_t kSaverTrailerSize = recordSize(kSaverTrailerFields);
// Bytes 381 to 383 were reserved: Keep proportions is bit 0 of the first, and a newer
// version may keep more flags there. The bits that no field of this version reads are
// carried over as they are by a file taken apart and made again.
inline constexpr std::size_t kFlagBytesAt = fieldNamed(kSaverTrailerFields, "KeepProportions").at;
using TrailerReserved = std::array<std::uint8_t, kSaverTrailerSize - kFlagBytesAt>;
inline constexpr std::size_t kImageEntrySize = recordSize(kImageEntryFields);
// Trailer and marker together: the fixed tail of every saver file.
inline constexpr std::size_t kSaverTailSize = kSaverTrailerSize + kMarkerSize;
static_assert(kSaverTrailerSize == 384 && kSaverTailSize == 394);
static_assert(kImageEntrySize == 16);

using SaverTrailerBytes = std::array<std::uint8_t, kSaverTrailerSize>;
using ImageEntryBytes = std::array<std::uint8_t, kImageEntrySize>;

// Decoding checks no range: a negative integer is kept as it stands and fails only the
// step that uses it (locating the directory, a picture, the background or the sound).
// Booleans are on for any byte but 0.
SaverTrailer decodeSaverTrailer(std::span<const std::uint8_t, kSaverTrailerSize> bytes);
ImageEntry decodeImageEntry(std::span<const std::uint8_t, kImageEntrySize> bytes);

// Encoding refuses negative integers, texts longer than their fields (the URL keeps
// one NUL) and texts holding a NUL byte. Reserved bytes and text padding are 0.
Result<SaverTrailerBytes> encodeSaverTrailer(const SaverTrailer& trailer);

// The bits of bytes 381 to 383 of a trailer that no field reads.
TrailerReserved unknownFlagBits(std::span<const std::uint8_t, kSaverTrailerSize> bytes);
Result<ImageEntryBytes> encodeImageEntry(const ImageEntry& entry);

}  // namespace glimmer
