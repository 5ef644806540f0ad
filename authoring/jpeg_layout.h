// A JPEG file as the list of its parts, found marker by marker without decoding: each
// marker segment where it lies, the entropy-coded data of each scan, and whatever follows
// the end-of-image marker. Metadata is found in these parts, and a lossless edit copies
// a chosen subset of their ranges.
#pragma once

#include <cstdint>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

// Markers the authoring side looks at (the byte after 0xFF).
inline constexpr std::uint8_t kStartOfImage = 0xD8;
inline constexpr std::uint8_t kEndOfImage = 0xD9;
inline constexpr std::uint8_t kStartOfScan = 0xDA;
inline constexpr std::uint8_t kComment = 0xFE;
inline constexpr std::uint8_t kApp0 = 0xE0;
inline constexpr std::uint8_t kApp15 = 0xEF;

// Enough of a segment's payload to tell what an APPn segment holds: the longest
// identifier looked for is the 35 bytes of "http://ns.adobe.com/xmp/extension/" and NUL.
inline constexpr std::size_t kHeadBytes = 40;

// An EXIF segment's payload is "Exif", two NULs, then the TIFF data.
inline constexpr std::size_t kExifHeaderBytes = 6;

struct JpegPart {
    enum class Kind {
        Marker,    // a marker, with its length field and payload where it has one
        ScanData,  // entropy-coded data after a start-of-scan segment
        Trailer,   // bytes after the end-of-image marker
    };
    Kind kind = Kind::Marker;
    std::uint8_t marker = 0;         // for Kind::Marker
    glimmer::Block range;            // all of the part's bytes in the file
    std::vector<std::uint8_t> head;  // the payload's first bytes, at most kHeadBytes

    // A marker segment's payload: its bytes after the marker and the length field.
    glimmer::Block payload() const;
    bool isApp(std::uint8_t n) const { return kind == Kind::Marker && marker == kApp0 + n; }
    // Whether the payload starts with `identifier`, its terminating NUL included.
    bool identifiedAs(const char* identifier) const;

    // The segments told apart by their marker and identifier.
    bool isJfif() const { return isApp(0) && identifiedAs("JFIF"); }
    bool isExif() const { return isApp(1) && identifiedAs("Exif"); }
    // XMP, or a piece of a packet too long for one segment.
    bool isXmp() const {
        return isApp(1) && (identifiedAs("http://ns.adobe.com/xap/1.0/") ||
                            identifiedAs("http://ns.adobe.com/xmp/extension/"));
    }
    bool isIccProfile() const { return isApp(2) && identifiedAs("ICC_PROFILE"); }
    // Photoshop's resources, IPTC among them.
    bool isPhotoshop() const { return isApp(13) && identifiedAs("Photoshop 3.0"); }
    // Adobe's colour transform; its identifier has no NUL.
    bool isAdobe() const;
    bool isComment() const { return kind == Kind::Marker && marker == kComment; }
    // A frame header (start of frame), which gives the size and the components.
    bool isFrame() const;
};

// How far to read: the segments in front of the first scan hold what a camera writes
// and are read quickly; a whole walk scans the compressed data too.
enum class JpegExtent { Header, Whole };

struct JpegLayout {
    std::vector<JpegPart> parts;
    // A whole walk reached the end-of-image marker; without one, the last scan's data
    // runs to the end of the file.
    bool complete = false;
};

// Refused as BadPicture ("JPEG: ...") when the file does not start with the
// start-of-image marker, a segment's length is impossible or reaches past the end, or
// bytes stand where a marker must be. Reads in bounded chunks: memory does not grow with
// the file.
glimmer::Result<JpegLayout> walkJpeg(const glimmer::ByteSource& source, JpegExtent extent);

}  // namespace authoring
