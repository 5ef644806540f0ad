/*
 * Builds JPEG metadata segments as byte strings and splices them into a finished JPEG. The public
 * builders each assemble a payload and pass it to segment(), which adds marker and length;
 * withSegments() then copies the file around the insertion point without decoding it. Numbers are
 * written big-endian here, unlike put16 and put32.
 */
#include "tools/media/jpeg_segments.h"

#include <cstring>

namespace media {
namespace {

void putBig16(Bytes& out, std::size_t v) {
    put8(out, static_cast<std::uint32_t>(v >> 8));
    put8(out, static_cast<std::uint32_t>(v));
}

void putBig32(Bytes& out, std::size_t v) {
    putBig16(out, v >> 16);
    putBig16(out, v & 0xFFFF);
}

void putText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

Bytes segment(std::uint8_t marker, const Bytes& payload) {
    Bytes out;
    out.reserve(payload.size() + 4);
    put8(out, 0xFF);
    put8(out, marker);
    // The length counts its own two bytes but not the marker: a payload of 10 bytes gives 12. The
    // field has 16 bits, so a payload may have at most 65533 bytes.
    putBig16(out, payload.size() + 2);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

}  // namespace

// n runs from 0 to 15, giving the markers 0xE0 to 0xEF.
Bytes appSegment(int n, const Bytes& payload) {
    return segment(static_cast<std::uint8_t>(0xE0 + n), payload);
}

Bytes commentSegment(std::string_view text) {
    Bytes payload;
    putText(payload, text);
    return segment(0xFE, payload);
}

Bytes xmpSegment(std::string_view packet) {
    Bytes payload;
    putText(payload, "http://ns.adobe.com/xap/1.0/");
    put8(payload, 0);
    putText(payload, packet);
    return appSegment(1, payload);
}

Bytes iptcSegment(const std::vector<IptcDataset>& datasets) {
    Bytes records;
    for (const IptcDataset& d : datasets) {
        // Each dataset is the byte 0x1C, the record number, the dataset number, a 16-bit length
        // and the value.
        put8(records, 0x1C);
        put8(records, 2);
        put8(records, static_cast<std::uint32_t>(d.dataset));
        putBig16(records, d.value.size());
        putText(records, d.value);
    }
    Bytes payload;
    putText(payload, "Photoshop 3.0");
    put8(payload, 0);
    putText(payload, "8BIM");
    putBig16(payload, 0x0404);
    putBig16(payload, 0);  // an empty name, padded to two bytes
    putBig32(payload, records.size());
    payload.insert(payload.end(), records.begin(), records.end());
    // Resource data is padded to an even length, but the size written above leaves the padding
    // out.
    if (records.size() % 2 == 1) put8(payload, 0);
    return appSegment(13, payload);
}

Bytes withSegments(const Bytes& jpeg, const std::vector<Bytes>& segments) {
    // Skips the two bytes of the start of image marker, which `jpeg` must at least contain.
    std::size_t at = 2;
    // Comparing five bytes includes the zero after "JFIF", which is why 11 bytes must be present.
    const bool jfif = jpeg.size() >= 11 && jpeg[2] == 0xFF && jpeg[3] == 0xE0 &&
                      std::memcmp(&jpeg[6], "JFIF", 5) == 0;
    // The stored length leaves out the two marker bytes: a JFIF segment of length 16 moves the
    // insertion point from 2 to 20.
    if (jfif) at += 2 + (std::size_t{jpeg[4]} << 8 | jpeg[5]);
    Bytes out(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(at));
    for (const Bytes& s : segments) out.insert(out.end(), s.begin(), s.end());
    out.insert(out.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(at), jpeg.end());
    return out;
}

}  // namespace media
