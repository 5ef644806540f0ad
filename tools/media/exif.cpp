/*
 * Builds the TIFF structure that holds Exif data: a header, IFD0, the optional Exif, GPS and
 * thumbnail directories, then one area for the values too long for their entries. Entries that
 * hold offsets are first added as zeros, because offsets are known only once each directory has
 * its final number of entries. The offsets are then filled in, and the parts are written in the
 * same order in which they were measured.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "tools/media/pictures.h"

namespace media {

namespace {

constexpr std::uint16_t kByte = 1;
constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kRational = 5;

// Writes in the chosen byte order.
struct Writer {
    bool bigEndian;
    Bytes out;

    // 0x0112 becomes 01 12 in big-endian data and 12 01 in little-endian data.
    void u16(std::uint32_t v) {
        if (bigEndian) {
            put8(out, v >> 8);
            put8(out, v);
        } else {
            put16(out, v);
        }
    }
    void u32(std::uint32_t v) {
        if (bigEndian) {
            u16(v >> 16);
            u16(v & 0xFFFF);
        } else {
            put32(out, v);
        }
    }
};

struct Field {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    Bytes value;  // in the data's byte order
};

using Ifd = std::vector<Field>;

// The value is encoded here in the final byte order, because writeIfd copies value bytes
// unchanged. The `big` passed must therefore match that of the writer used later.
Field shortField(bool big, std::uint16_t tag, std::uint16_t value) {
    Writer w{big, {}};
    w.u16(value);
    return {tag, kShort, 1, w.out};
}

Field longField(bool big, std::uint16_t tag, std::uint32_t value) {
    Writer w{big, {}};
    w.u32(value);
    return {tag, kLong, 1, w.out};
}

Field asciiField(std::uint16_t tag, const std::string& text) {
    Bytes value(text.begin(), text.end());
    // The closing zero is part of the value and of its count, so "N" has a count of 2.
    value.push_back(0);
    return {tag, kAscii, static_cast<std::uint32_t>(value.size()), value};
}

// Degrees, minutes and seconds.
Field degreesField(bool big, std::uint16_t tag, std::uint32_t degrees) {
    // Each part is a numerator followed by the denominator 1; minutes are fixed at 30 and seconds
    // at 0. The result is 24 bytes, so it lands in the values area.
    Writer w{big, {}};
    for (const std::uint32_t part : {degrees, 30u, 0u}) {
        w.u32(part);
        w.u32(1);
    }
    return {tag, kRational, 3, w.out};
}

// Two bytes for the entry count, 12 for each entry and 4 for the next offset: two entries take 30
// bytes. This must agree with what writeIfd writes, or the offsets computed from it are wrong.
std::uint32_t ifdSize(const Ifd& ifd) {
    return 2 + 12 * static_cast<std::uint32_t>(ifd.size()) + 4;
}

// Writes `ifd` with `next` as the next IFD's offset; values of more than 4 bytes go to
// `values`, which will start at `valuesAt`.
void writeIfd(Writer& w, const Ifd& ifd, std::uint32_t next, Bytes& values,
              std::uint32_t valuesAt) {
    w.u16(static_cast<std::uint32_t>(ifd.size()));
    for (const Field& field : ifd) {
        w.u16(field.tag);
        w.u16(field.type);
        w.u32(field.count);
        // Short values sit in the entry itself, filled up with zeros behind them, so a 16-bit
        // value comes first in either byte order.
        if (field.value.size() <= 4) {
            Bytes inline_ = field.value;
            inline_.resize(4, 0);
            w.out.insert(w.out.end(), inline_.begin(), inline_.end());
        } else {
            // The offset is taken before the value is appended, so it points at the value's first
            // byte.
            w.u32(valuesAt + static_cast<std::uint32_t>(values.size()));
            values.insert(values.end(), field.value.begin(), field.value.end());
            if (values.size() % 2) values.push_back(0);  // values start on a word
        }
    }
    w.u32(next);
}

}  // namespace

Bytes encode(const Exif& exif) {
    const bool big = exif.bigEndian;
    Ifd exifIfd;
    if (exif.cameraOwnerName) exifIfd.push_back(asciiField(0xA430, *exif.cameraOwnerName));
    if (exif.bodySerialNumber) exifIfd.push_back(asciiField(0xA431, *exif.bodySerialNumber));
    Ifd gpsIfd;
    if (exif.gpsPosition) {
        // TIFF wants entries in ascending tag order; this list and the pushes into the other
        // directories keep it.
        gpsIfd = {{0x0000, kByte, 4, {2, 3, 0, 0}},
                  asciiField(0x0001, "N"),
                  degreesField(big, 0x0002, 47),
                  asciiField(0x0003, "E"),
                  degreesField(big, 0x0004, 8)};
    }
    Ifd thumbnailIfd;
    if (!exif.thumbnail.empty()) {
        thumbnailIfd = {shortField(big, 0x0103, 6),  // compression: JPEG
                        longField(big, 0x0201, 0),
                        longField(big, 0x0202, static_cast<std::uint32_t>(exif.thumbnail.size()))};
    }
    Ifd ifd0;
    if (exif.orientation) ifd0.push_back(shortField(big, 0x0112, *exif.orientation));
    if (!exifIfd.empty()) ifd0.push_back(longField(big, 0x8769, 0));
    if (!gpsIfd.empty()) ifd0.push_back(longField(big, 0x8825, 0));

    // Where each part goes: the IFDs one after the other from offset 8, then the values.
    const std::uint32_t ifd0At = 8;
    // With two entries in IFD0 the Exif directory starts at 8 + 30 = 38; if that has one entry,
    // the next part starts at 38 + 18 = 56. An empty directory takes no space.
    const std::uint32_t exifAt = ifd0At + ifdSize(ifd0);
    const std::uint32_t gpsAt = exifAt + (exifIfd.empty() ? 0 : ifdSize(exifIfd));
    const std::uint32_t thumbnailIfdAt = gpsAt + (gpsIfd.empty() ? 0 : ifdSize(gpsIfd));
    const std::uint32_t valuesAt =
        thumbnailIfdAt + (thumbnailIfd.empty() ? 0 : ifdSize(thumbnailIfd));
    // Replacing an entry leaves the directory's size unchanged, so the offsets above stay valid.
    for (Field& field : ifd0) {
        if (field.tag == 0x8769) field = longField(big, 0x8769, exifAt);
        if (field.tag == 0x8825) field = longField(big, 0x8825, gpsAt);
    }
    // The thumbnail goes first into the values, so its offset is valuesAt itself. The padding byte
    // is not counted in the length entry, which was made from the unpadded size.
    Bytes values = exif.thumbnail;
    if (values.size() % 2) values.push_back(0);
    // Index 1 is the offset entry, which relies on the order of the list that filled thumbnailIfd.
    if (!thumbnailIfd.empty()) thumbnailIfd[1] = longField(big, 0x0201, valuesAt);

    Writer w{big, {}};
    putTag(w.out, big ? "MM" : "II");
    w.u16(42);
    w.u32(ifd0At);
    // The thumbnail directory is reached as the one after IFD0, the Exif and GPS directories
    // through their entries in IFD0. These calls must keep the order used for the offsets.
    writeIfd(w, ifd0, thumbnailIfd.empty() ? 0 : thumbnailIfdAt, values, valuesAt);
    if (!exifIfd.empty()) writeIfd(w, exifIfd, 0, values, valuesAt);
    if (!gpsIfd.empty()) writeIfd(w, gpsIfd, 0, values, valuesAt);
    if (!thumbnailIfd.empty()) writeIfd(w, thumbnailIfd, 0, values, valuesAt);
    w.out.insert(w.out.end(), values.begin(), values.end());
    return w.out;
}

}  // namespace media
