#include "picture/jpeg_layout.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace picture {

using namespace jpeg_marker;

namespace {

using Step = glimmer::Result<std::optional<JpegPart>>;

// Scan data is searched for its end in chunks of this size.
constexpr std::size_t kScanChunk = 256 * 1024;

Step found(JpegPart part) { return std::optional<JpegPart>(std::move(part)); }
Step none() { return std::optional<JpegPart>(); }

glimmer::Error refuse(std::uint64_t offset, const char* what, std::string detail) {
    return glimmer::makeError(glimmer::ErrorKind::BadPicture, offset, std::string("JPEG: ") + what,
                              std::move(detail));
}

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
    return afterFF != kStuffed && afterFF != kFill && !isRestart(afterFF);
}

// Where the next marker starts at or after `from`, skipping what scan data may hold (the
// data of a scan, or stray bytes); none when the file ends first.
glimmer::Result<std::optional<std::uint64_t>> findNextMarker(const glimmer::ByteSource& source,
                                                             std::uint64_t from) {
    // One byte more than a chunk, so that every 0xFF but the file's last has its successor.
    std::vector<std::uint8_t> chunk(kScanChunk + 1);
    for (std::uint64_t pos = from; pos < source.size(); pos += kScanChunk) {
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), source.size() - pos));
        if (glimmer::Status s = source.read(pos, {chunk.data(), n}, "JPEG: scan data"); !s)
            return s.error();
        const std::uint8_t* at = chunk.data();
        const std::uint8_t* last = chunk.data() + n - 1;
        while (at < last) {
            at = static_cast<const std::uint8_t*>(
                std::memchr(at, kFill, static_cast<std::size_t>(last - at)));
            if (!at) break;
            if (endsScanData(at[1])) return std::optional<std::uint64_t>(pos + (at - chunk.data()));
            ++at;
        }
    }
    return std::optional<std::uint64_t>();
}

std::string hex(std::uint8_t byte) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0xFF") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

glimmer::Block JpegPart::payload() const {
    if (kind != Kind::Marker || range.size < 4) return {range.offset + range.size, 0};
    return {range.offset + 4, range.size - 4};
}

bool JpegPart::headStartsWith(std::string_view bytes) const {
    return kind == Kind::Marker && head.size() >= bytes.size() &&
           std::memcmp(head.data(), bytes.data(), bytes.size()) == 0;
}

bool JpegPart::identifiedAs(const char* identifier) const {
    return headStartsWith({identifier, std::strlen(identifier) + 1});
}

glimmer::Result<std::optional<JpegPart>> JpegPartReader::next() {
    switch (expect_) {
        case Expect::StartOfImage: {
            std::uint8_t start[2] = {};
            if (source_.size() < 2 || !source_.read(0, start, "start of image") ||
                start[0] != kFill || start[1] != kStartOfImage)
                return refuse(0, "start of image", "not a JPEG file");
            expect_ = Expect::Marker;
            pos_ = 2;
            return found({JpegPart::Kind::Marker, kStartOfImage, {0, 2}, {}});
        }
        case Expect::ScanData: {
            auto end = findNextMarker(source_, pos_);
            if (!end) return end.error();
            const glimmer::Block data{pos_, end->value_or(source_.size()) - pos_};
            pos_ += data.size;
            expect_ = Expect::Marker;
            if (data.size > 0) return found({JpegPart::Kind::ScanData, 0, data, {}});
            return readMarker();
        }
        case Expect::Marker:
            return readMarker();
        case Expect::Trailer:
            expect_ = Expect::Nothing;
            if (pos_ < source_.size())
                return found({JpegPart::Kind::Trailer, 0, {pos_, source_.size() - pos_}, {}});
            return none();
        case Expect::Nothing:
            break;
    }
    return none();
}

glimmer::Result<std::optional<JpegPart>> JpegPartReader::readMarker() {
    if (pos_ >= source_.size()) {
        expect_ = Expect::Nothing;
        if (extent_ == JpegExtent::Header)
            return refuse(pos_, "segments", "no scan before the end");
        return none();
    }
    auto first = byteAt(source_, pos_, "marker");
    if (!first) return first.error();
    if (*first != kFill) {
        // Stray bytes between segments: skipped up to the next marker, as decoders do.
        auto next = findNextMarker(source_, pos_);
        if (!next) return next.error();
        if (!*next) return refuse(pos_, "marker", "no marker follows");
        pos_ = **next;
    }
    // Any number of 0xFF may stand in front of a marker as fill.
    std::uint64_t code = pos_ + 1;
    auto marker = byteAt(source_, code, "marker");
    for (; marker && *marker == kFill; marker = byteAt(source_, ++code, "marker")) {
    }
    if (!marker) return marker.error();
    const std::uint64_t at = code - 1;
    if (*marker == kEndOfImage || isStandalone(*marker)) {
        if (*marker == kEndOfImage) expect_ = Expect::Trailer;
        pos_ = at + 2;
        return found({JpegPart::Kind::Marker, *marker, {at, 2}, {}});
    }
    if (*marker == kStuffed || *marker == kStartOfImage)
        return refuse(at, "marker", "unexpected marker " + hex(*marker));
    std::uint8_t length[2] = {};
    if (!source_.read(code + 1, length, "segment length"))
        return refuse(code + 1, "segment length", "the file ends here");
    const unsigned size = (unsigned{length[0]} << 8) | length[1];
    if (size < 2) return refuse(code + 1, "segment length", "less than 2");
    JpegPart part{JpegPart::Kind::Marker, *marker, {at, 2 + std::uint64_t{size}}, {}};
    if (!source_.checkInside(part.range, "segment"))
        return refuse(at, "segment", hex(*marker) + " reaches past the end of the file");
    part.head.resize(std::min<std::size_t>(size - 2, kHeadBytes));
    if (glimmer::Status s = source_.read(at + 4, part.head, "segment"); !s) return s.error();
    pos_ = at + 2 + size;
    if (*marker == kStartOfScan)
        expect_ = extent_ == JpegExtent::Header ? Expect::Nothing : Expect::ScanData;
    return found(std::move(part));
}

glimmer::Result<JpegLayout> walkJpeg(const glimmer::ByteSource& source, JpegExtent extent) {
    JpegPartReader reader(source, extent);
    JpegLayout layout;
    for (;;) {
        auto part = reader.next();
        if (!part) return part.error();
        if (!*part) return layout;
        layout.complete = layout.complete || (*part)->isMarker(kEndOfImage);
        layout.parts.push_back(std::move(**part));
    }
}

}  // namespace picture
