// The EXIF data of a JPEG: its APP1 segment found by walking the file's markers, and the
// TIFF structure inside walked with every offset, count and size checked against the
// segment: IFD0, its Exif and GPS IFDs, and IFD1 (the thumbnail's). Nothing is read
// outside the segment, whatever its offsets say; an IFD reached twice is refused.
// Only the tags used here are looked at; the values of all others are never read.
#pragma once

#include <cstdint>
#include <optional>

#include "common/result.h"
#include "picture/orientation.h"
#include "picture/picture_bytes.h"

namespace picture {

struct ByteRange {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    bool operator==(const ByteRange&) const = default;
};

// Tags whose values say where the picture was taken and whose camera took it.
namespace exif_tag {
inline constexpr std::uint16_t kOrientation = 0x0112;
inline constexpr std::uint16_t kExifIfd = 0x8769;
inline constexpr std::uint16_t kGpsIfd = 0x8825;
inline constexpr std::uint16_t kGpsLatitude = 0x0002;
inline constexpr std::uint16_t kGpsLongitude = 0x0004;
inline constexpr std::uint16_t kCameraOwnerName = 0xA430;
inline constexpr std::uint16_t kBodySerialNumber = 0xA431;
inline constexpr std::uint16_t kThumbnailOffset = 0x0201;  // JPEGInterchangeFormat
inline constexpr std::uint16_t kThumbnailLength = 0x0202;  // JPEGInterchangeFormatLength
}  // namespace exif_tag

// What the EXIF data says. Ranges are within the TIFF data (the payload after "Exif\0\0").
struct ExifInfo {
    bool bigEndian = false;
    // IFD0's orientation when it is a SHORT of count 1 holding 1 to 8; none otherwise.
    std::optional<Orientation> orientation;
    // Where IFD0's orientation value lies (2 bytes, in the data's byte order) when it is a
    // SHORT of count 1, whatever it holds: a writer can set it to 1 there.
    std::optional<ByteRange> orientationValue;
    bool gpsIfd = false;                 // a GPS IFD, whatever it holds
    bool gpsPosition = false;            // a latitude or a longitude in it
    bool bodySerialNumber = false;       // a tag of it in the Exif IFD, whatever its value
    bool cameraOwnerName = false;        // the same
    std::optional<ByteRange> thumbnail;  // IFD1's JPEG thumbnail
    bool operator==(const ExifInfo&) const = default;
};

// Walks the TIFF data of an EXIF segment. `base` is where `tiff` starts in the file, for
// the offsets of refusals. Refused as BadPicture ("EXIF: <what>") for a header other than
// "II" or "MM" with 42, an IFD or a value of a tag used here that reaches past the data,
// and an IFD reached twice.
glimmer::Result<ExifInfo> readExif(FileBytes tiff, std::uint64_t base = 0);

// Where the TIFF data of the JPEG's first APP1 segment that starts with "Exif\0\0" lies
// in `jpeg`; none when the markers reach the scan, or the end of the image, without one.
// Refused as a header walk of the markers (JpegPartReader) refuses the segments up to
// that one: the parts behind it are not read.
glimmer::Result<std::optional<ByteRange>> findExifData(FileBytes jpeg);

// The orientation that a JPEG is to be shown in: its EXIF orientation, or upright where
// it has none or its markers or EXIF data are damaged.
Orientation jpegOrientation(FileBytes jpeg);

}  // namespace picture
