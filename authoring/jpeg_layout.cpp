/*
 * Walks a JPEG from marker to marker and records where each part lies, using segment lengths to
 * jump over payloads and a chunked search to find where scan data ends. walkJpeg drives the loop;
 * its position stands at the start of the next marker, or at stray bytes that are searched for
 * one. Just the first bytes of each payload are kept, and JpegPart's tests tell segments apart by
 * these and the marker. A header walk stops after the first start-of-scan segment, while a whole
 * walk goes on to the end-of-image marker or the end of the file.
 */
#include "authoring/jpeg_layout.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace authoring {
namespace {

// Scan data is searched for its end in chunks of this size.
constexpr std::size_t kScanChunk = 256 * 1024;

glimmer::Error refuse(std::uint64_t offset, const char* what, std::string detail) {
    return glimmer::makeError(glimmer::ErrorKind::BadPicture, offset, std::string("JPEG: ") + what,
                              std::move(detail));
}

// Checks the offset first, so that running off the end is reported as the file ending and not as a
// failed read.
glimmer::Result<std::uint8_t> byteAt(const glimmer::ByteSource& source, std::uint64_t offset,
                                     const char* what) {
    std::uint8_t byte = 0;
    if (offset >= source.size()) return refuse(offset, what, "the file ends here");
    if (glimmer::Status s = source.read(offset, {&byte, 1}, what); !s) return s.error();
    return byte;
}

// Inside scan data 0xFF is followed by a stuffed 0x00, a restart marker or more 0xFF
// fill; any other byte ends the data with a marker.
bool endsScanData(std::uint8_t afterFF) {
    return afterFF != 0x00 && afterFF != 0xFF && (afterFF < 0xD0 || afterFF > 0xD7);
}

// Where the next marker starts at or after `from`, skipping what scan data may hold (the
// data of a scan, or stray bytes); none when the file ends first.
glimmer::Result<std::optional<std::uint64_t>> findNextMarker(const glimmer::ByteSource& source,
                                                             std::uint64_t from) {
    // One byte more than a chunk, so that every 0xFF but the file's last has its successor.
    std::vector<std::uint8_t> chunk(kScanChunk + 1);
    // Steps by one byte less than it reads, so neighbouring chunks share a byte. An 0xFF in the
    // last place of one chunk is not judged there but comes first in the next, together with its
    // successor.
    for (std::uint64_t pos = from; pos < source.size(); pos += kScanChunk) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), source.size() - pos));
        if (glimmer::Status s = source.read(pos, {chunk.data(), n}, "JPEG: scan data"); !s)
            return s.error();
        const std::uint8_t* at = chunk.data();
        const std::uint8_t* last = chunk.data() + n - 1;
        while (at < last) {
            at = static_cast<const std::uint8_t*>(
                std::memchr(at, 0xFF, static_cast<std::size_t>(last - at)));
            if (!at) break;
            if (endsScanData(at[1])) return std::optional<std::uint64_t>(pos + (at - chunk.data()));
            ++at;
        }
    }
    return std::optional<std::uint64_t>();
}

// Markers without a length field. Reading a length after one would take the bytes that follow for
// a segment size.
bool standalone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::string hex(std::uint8_t byte) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0xFF") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

// A segment at 100 with a length field of 16 has the range {100, 18} and the payload {104, 14}.
// Markers without a payload, scan data and a trailer give an empty block at their end.
glimmer::Block JpegPart::payload() const {
    if (kind != Kind::Marker || range.size < 4) return {range.offset + range.size, 0};
    return {range.offset + 4, range.size - 4};
}

// Compares the NUL too, so "Exif" needs five matching bytes and a longer name that merely begins
// with it does not pass.
bool JpegPart::identifiedAs(const char* identifier) const {
    const std::size_t n = std::strlen(identifier) + 1;
    return kind == Kind::Marker && head.size() >= n && std::memcmp(head.data(), identifier, n) == 0;
}

bool JpegPart::isAdobe() const {
    return isApp(14) && head.size() >= 5 && std::memcmp(head.data(), "Adobe", 5) == 0;
}

// The range C0 to CF without C4, C8 and CC, which are not frame headers: C4 defines Huffman
// tables, C8 is reserved and CC sets arithmetic conditioning.
bool JpegPart::isFrame() const {
    return kind == Kind::Marker && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
           marker != 0xC8 && marker != 0xCC;
}

glimmer::Result<JpegLayout> walkJpeg(const glimmer::ByteSource& source, JpegExtent extent) {
    JpegLayout layout;
    std::uint8_t start[2] = {};
    if (source.size() < 2 || !source.read(0, start, "start of image") || start[0] != 0xFF ||
        start[1] != kStartOfImage)
        return refuse(0, "start of image", "not a JPEG file");
    layout.parts.push_back({JpegPart::Kind::Marker, kStartOfImage, {0, 2}, {}});
    std::uint64_t pos = 2;
    while (pos < source.size()) {
        auto first = byteAt(source, pos, "marker");
        if (!first) return first.error();
        if (*first != 0xFF) {
            // Stray bytes between segments: skipped up to the next marker, as decoders do.
            auto next = findNextMarker(source, pos);
            if (!next) return next.error();
            if (!*next) return refuse(pos, "marker", "no marker follows");
            pos = **next;
        }
        // Any number of 0xFF may stand in front of a marker as fill.
        std::uint64_t code = pos + 1;
        // For FF FF FF D9 starting at 10, `code` ends at 13 and `at` becomes 12: the marker's
        // range starts at its last 0xFF, and the fill before it belongs to no part.
        auto marker = byteAt(source, code, "marker");
        for (; marker && *marker == 0xFF; marker = byteAt(source, ++code, "marker")) {
        }
        if (!marker) return marker.error();
        const std::uint64_t at = code - 1;
        // Ends either kind of walk, even before a scan. Anything after it becomes one trailer
        // part.
        if (*marker == kEndOfImage) {
            layout.parts.push_back({JpegPart::Kind::Marker, *marker, {at, 2}, {}});
            pos = at + 2;
            if (pos < source.size())
                layout.parts.push_back(
                    {JpegPart::Kind::Trailer, 0, {pos, source.size() - pos}, {}});
            layout.complete = true;
            return layout;
        }
        if (standalone(*marker)) {
            layout.parts.push_back({JpegPart::Kind::Marker, *marker, {at, 2}, {}});
            pos = at + 2;
            continue;
        }
        if (*marker == 0x00 || *marker == kStartOfImage)
            return refuse(at, "marker", "unexpected marker " + hex(*marker));
        std::uint8_t length[2] = {};
        if (!source.read(code + 1, length, "segment length"))
            return refuse(code + 1, "segment length", "the file ends here");
        // The length counts its own two bytes but not the marker, so the least valid value is 2
        // and the segment takes `size` plus 2 bytes in the file.
        const unsigned size = (unsigned{length[0]} << 8) | length[1];
        if (size < 2) return refuse(code + 1, "segment length", "less than 2");
        JpegPart part{JpegPart::Kind::Marker, *marker, {at, 2 + std::uint64_t{size}}, {}};
        if (!source.checkInside(part.range, "segment"))
            return refuse(at, "segment", hex(*marker) + " reaches past the end of the file");
        part.head.resize(std::min<std::size_t>(size - 2, kHeadBytes));
        if (glimmer::Status s = source.read(at + 4, part.head, "segment"); !s) return s.error();
        layout.parts.push_back(std::move(part));
        pos = at + 2 + size;
        if (*marker != kStartOfScan) continue;
        // The start-of-scan segment is already in the list, but none of its data has been read.
        if (extent == JpegExtent::Header) return layout;
        auto end = findNextMarker(source, pos);
        if (!end) return end.error();
        // With no further marker the data runs to the end of the file; the loop then ends and
        // `complete` stays false. Restart markers do not end the data, so a scan stays one part.
        const std::uint64_t dataEnd = end->value_or(source.size());
        if (dataEnd > pos)
            layout.parts.push_back({JpegPart::Kind::ScanData, 0, {pos, dataEnd - pos}, {}});
        pos = dataEnd;
    }
    // A header walk that found a scan or an end marker has returned by now.
    if (extent == JpegExtent::Header) return refuse(pos, "segments", "no scan before the end");
    return layout;
}

}  // namespace authoring
