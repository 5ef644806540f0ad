// A JPEG file as the list of its parts, found marker by marker without decoding: each
// marker segment where it lies, the entropy-coded data of each scan, and whatever follows
// the end-of-image marker. The one walk over a JPEG's markers: the saver finds the EXIF
// data in these parts, authoring finds metadata in them, and a lossless edit copies a
// chosen subset of their ranges.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"
#include "picture/jpeg_markers.h"

namespace picture {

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
    bool isMarker(std::uint8_t code) const { return kind == Kind::Marker && marker == code; }
    bool isApp(std::uint8_t n) const { return isMarker(jpeg_marker::kApp0 + n); }
    // Whether the payload starts with these bytes.
    bool headStartsWith(std::string_view bytes) const;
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
    bool isAdobe() const { return isApp(14) && headStartsWith("Adobe"); }
    bool isComment() const { return isMarker(jpeg_marker::kComment); }
    bool isFrame() const { return kind == Kind::Marker && jpeg_marker::isStartOfFrame(marker); }
};

// How far to read: the segments in front of the first scan hold what a camera writes
// and are read quickly; a whole walk scans the compressed data too.
enum class JpegExtent { Header, Whole };

// Reads a JPEG's parts one at a time, in file order, so that a caller looking for one
// segment stops there. Reads in bounded chunks: memory does not grow with the file.
// Refusals are BadPicture ("JPEG: ...") with the offset of the fault:
// - the file does not start with the start-of-image marker;
// - a segment's length is below 2, or the segment reaches past the end of the file;
// - 0x00 or a second start of image stands where a marker must be;
// - the file ends where a marker or a length must be, or bytes there are followed by
//   no marker at all;
// - a header walk reaches the end of the file before a scan.
// Fill bytes (0xFF) in front of a marker, and stray bytes between segments, are skipped,
// as decoders skip them; they belong to no part.
class JpegPartReader {
  public:
    // `source` must outlive the reader.
    JpegPartReader(const glimmer::ByteSource& source, JpegExtent extent)
        : source_(source), extent_(extent) {}

    // The next part; none after the start-of-scan segment of a header walk, or after the
    // last part of the file.
    glimmer::Result<std::optional<JpegPart>> next();

  private:
    enum class Expect { StartOfImage, Marker, ScanData, Trailer, Nothing };

    glimmer::Result<std::optional<JpegPart>> readMarker();

    const glimmer::ByteSource& source_;
    JpegExtent extent_;
    Expect expect_ = Expect::StartOfImage;
    std::uint64_t pos_ = 0;
};

struct JpegLayout {
    std::vector<JpegPart> parts;
    // The end-of-image marker was reached; without one, the last scan's data runs to the
    // end of the file.
    bool complete = false;
};

// All the parts that a JpegPartReader reads, with its refusals.
glimmer::Result<JpegLayout> walkJpeg(const glimmer::ByteSource& source, JpegExtent extent);

}  // namespace picture
