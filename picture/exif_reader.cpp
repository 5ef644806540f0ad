/*
 * Finds the EXIF data in a JPEG and takes from its TIFF structure the orientation, the thumbnail's
 * place and whether certain camera, owner and GPS tags occur. findExifData gives the range of the
 * TIFF data; readExif walks IFD0 and then the Exif IFD, the GPS IFD and IFD1. One TiffReader
 * serves the whole walk and carries the byte order and the offsets already visited. Ranges in
 * ExifInfo count from the start of the TIFF data, not of the JPEG. jpegOrientation joins both
 * steps and answers upright when either fails.
 */
#include "picture/exif_reader.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/byte_reader.h"
#include "common/byte_source.h"
#include "picture/jpeg_layout.h"

namespace picture {
namespace {

using glimmer::ByteReader;
using glimmer::Result;
using glimmer::Status;

constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kIfd = 13;  // a LONG that points to an IFD
// Tag, type, count and value field: 2 + 2 + 4 + 4 bytes.
constexpr std::uint64_t kEntrySize = 12;

struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::uint64_t at = 0;  // where the entry lies; its value field is at + 8
};

struct Ifd {
    std::vector<Entry> entries;
    std::uint64_t nextAt = 0;  // where the offset of the next IFD lies
};

// The TIFF data read in its own byte order; each IFD may be reached once.
class TiffReader {
  public:
    TiffReader(FileBytes tiff, std::uint64_t base)
        : bytes_(tiff, glimmer::ErrorKind::BadPicture, "EXIF", base) {}

    // Must run before any IFD is read, because it sets the byte order that u16 and u32 go by.
    Status readHeader(std::uint32_t& firstIfd) {
        // Read without swapping: both bytes of the mark are alike, so it reads the same in either
        // order.
        auto order = bytes_.u16At(0, "byte order");
        if (!order) return order.error();
        if (*order != 0x4949 && *order != 0x4D4D)
            return bytes_.refuse(0, "byte order", "neither II nor MM");
        // Set before the next read, or the 42 of big-endian data would come out as 0x2A00.
        bigEndian_ = *order == 0x4D4D;
        auto magic = u16(2, "header");
        if (!magic) return magic.error();
        if (*magic != 42) return bytes_.refuse(2, "header", "not 42");
        auto first = u32(4, "IFD0 offset");
        if (!first) return first.error();
        firstIfd = *first;
        return {};
    }

    bool bigEndian() const { return bigEndian_; }
    const ByteReader& bytes() const { return bytes_; }

    // The IFD at `offset`: its entries, and where the offset of the next IFD lies.
    Result<Ifd> readIfd(std::uint64_t offset, std::string_view what) {
        // The list lasts for the reader's lifetime, so a GPS pointer that leads back to IFD0, or
        // two pointers to one IFD, end in an error instead of a second reading.
        if (std::find(visited_.begin(), visited_.end(), offset) != visited_.end())
            return bytes_.refuse(offset, what, "reached twice");
        visited_.push_back(offset);
        auto count = u16(offset, what);
        if (!count) return count.error();
        const std::uint64_t table = offset + 2;
        const std::uint64_t tableSize = *count * kEntrySize;
        // The 4 extra bytes are the offset of the next IFD. An IFD at 8 with 2 entries has its
        // table at 10 and nextAt at 34, and must have bytes up to 38.
        if (Status inside = bytes_.require(table, tableSize + 4, what); !inside)
            return inside.error();
        Ifd ifd{{}, table + tableSize};
        for (std::uint64_t at = table; at < ifd.nextAt; at += kEntrySize) {
            // The reads are dereferenced unchecked because the whole table was required above.
            ifd.entries.push_back({*u16(at, what), *u16(at + 2, what), *u32(at + 4, what), at});
        }
        return ifd;
    }

    // A LONG of count 1: an IFD's offset, a thumbnail's offset or length.
    Result<std::uint32_t> longOf(const Entry& entry, std::string_view what) {
        // With a count of 1 the value field holds the LONG itself; a larger count would make it an
        // offset to the values.
        if ((entry.type != kLong && entry.type != kIfd) || entry.count != 1)
            return bytes_.refuse(entry.at, what, "not one LONG");
        return u32(entry.at + 8, what);
    }

    Result<std::uint16_t> u16(std::uint64_t offset, std::string_view what) const {
        auto value = bytes_.u16At(offset, what);
        // Only a successful read is swapped; a failed one is returned with its error.
        if (value && bigEndian_) return static_cast<std::uint16_t>(__builtin_bswap16(*value));
        return value;
    }

    Result<std::uint32_t> u32(std::uint64_t offset, std::string_view what) const {
        auto value = bytes_.u32At(offset, what);
        if (value && bigEndian_) return __builtin_bswap32(*value);
        return value;
    }

  private:
    ByteReader bytes_;
    bool bigEndian_ = false;
    std::vector<std::uint64_t> visited_;
};

void readOrientation(TiffReader& tiff, const Entry& entry, ExifInfo& info) {
    // A malformed orientation is passed over, not refused, so the rest of the data is still read.
    if (entry.type != kShort || entry.count != 1) return;
    // A single SHORT fills the first two bytes of the value field in either byte order. readIfd
    // has checked the whole entry, so the read below cannot fail.
    info.orientationValue = ByteRange{entry.at + 8, 2};
    info.orientation = orientationFromExif(*tiff.u16(entry.at + 8, "orientation"));
}

Status readExifIfd(TiffReader& tiff, std::uint32_t offset, ExifInfo& info) {
    const auto ifd = tiff.readIfd(offset, "Exif IFD");
    if (!ifd) return ifd.error();
    for (const Entry& entry : ifd->entries) {
        // Presence alone counts; type, count and value are not looked at.
        if (entry.tag == exif_tag::kBodySerialNumber) info.bodySerialNumber = true;
        if (entry.tag == exif_tag::kCameraOwnerName) info.cameraOwnerName = true;
    }
    return {};
}

Status readGpsIfd(TiffReader& tiff, std::uint32_t offset, ExifInfo& info) {
    const auto ifd = tiff.readIfd(offset, "GPS IFD");
    if (!ifd) return ifd.error();
    // Set once the IFD is readable, even if it has no position; gpsPosition needs a latitude or
    // longitude entry.
    info.gpsIfd = true;
    for (const Entry& entry : ifd->entries) {
        if (entry.tag == exif_tag::kGpsLatitude || entry.tag == exif_tag::kGpsLongitude)
            info.gpsPosition = true;
    }
    return {};
}

Status readThumbnailIfd(TiffReader& tiff, std::uint32_t offset, ExifInfo& info) {
    const auto ifd = tiff.readIfd(offset, "IFD1");
    if (!ifd) return ifd.error();
    std::optional<std::uint32_t> start;
    std::optional<std::uint32_t> length;
    for (const Entry& entry : ifd->entries) {
        if (entry.tag != exif_tag::kThumbnailOffset && entry.tag != exif_tag::kThumbnailLength)
            continue;
        // A value that is not one LONG fails the whole EXIF read. If a tag is repeated, the last
        // entry wins.
        auto value = tiff.longOf(entry, "thumbnail");
        if (!value) return value.error();
        (entry.tag == exif_tag::kThumbnailOffset ? start : length) = *value;
    }
    // An incomplete or empty thumbnail is no error; info.thumbnail just stays unset.
    if (!start || !length || *length == 0) return {};
    if (Status inside = tiff.bytes().require(*start, *length, "thumbnail"); !inside) return inside;
    info.thumbnail = ByteRange{*start, *length};
    return {};
}

}  // namespace

Result<ExifInfo> readExif(FileBytes data, std::uint64_t base) {
    TiffReader tiff(data, base);
    std::uint32_t firstIfd = 0;
    if (Status header = tiff.readHeader(firstIfd); !header) return header.error();
    ExifInfo info;
    info.bigEndian = tiff.bigEndian();
    const auto ifd0 = tiff.readIfd(firstIfd, "IFD0");
    if (!ifd0) return ifd0.error();
    // Pointers are gathered first and followed after the loop, so of a repeated pointer only the
    // last is read.
    std::optional<std::uint32_t> exifIfd;
    std::optional<std::uint32_t> gpsIfd;
    for (const Entry& entry : ifd0->entries) {
        // The first well-formed orientation wins: a malformed one leaves orientationValue unset,
        // and a later entry can still fill it.
        if (entry.tag == exif_tag::kOrientation && !info.orientationValue) {
            readOrientation(tiff, entry, info);
        } else if (entry.tag == exif_tag::kExifIfd || entry.tag == exif_tag::kGpsIfd) {
            auto offset = tiff.longOf(entry, "IFD pointer");
            if (!offset) return offset.error();
            (entry.tag == exif_tag::kExifIfd ? exifIfd : gpsIfd) = *offset;
        }
    }
    if (exifIfd) {
        if (Status read = readExifIfd(tiff, *exifIfd, info); !read) return read.error();
    }
    if (gpsIfd) {
        if (Status read = readGpsIfd(tiff, *gpsIfd, info); !read) return read.error();
    }
    // readIfd made sure of these four bytes, so the dereference holds. Zero means that no IFD
    // follows.
    const std::uint32_t thumbnailIfd = *tiff.u32(ifd0->nextAt, "IFD1 offset");
    if (thumbnailIfd != 0) {
        if (Status read = readThumbnailIfd(tiff, thumbnailIfd, info); !read) return read.error();
    }
    return info;
}

Result<std::optional<ByteRange>> findExifData(FileBytes jpeg) {
    // The length is given because the header contains NULs, at which a view made from the bare
    // literal would end.
    constexpr std::string_view kExifHeader{"Exif\0\0", kExifHeaderBytes};
    const glimmer::MemorySource source(jpeg);
    JpegPartReader parts(source, JpegExtent::Header);
    for (;;) {
        auto part = parts.next();
        if (!part) return part.error();
        // Running out of parts is a success with an empty result, which callers must tell apart
        // from an error.
        if (!*part) return std::optional<ByteRange>{};
        // APP1 segments also carry other data, such as XMP, so the marker alone does not decide.
        if ((*part)->isApp(1) && (*part)->headStartsWith(kExifHeader)) {
            const glimmer::Block payload = (*part)->payload();
            return std::optional<ByteRange>{
                ByteRange{payload.offset + kExifHeaderBytes, payload.size - kExifHeaderBytes}};
        }
    }
}

Orientation jpegOrientation(FileBytes jpeg) {
    const auto found = findExifData(jpeg);
    if (!found || !*found) return Orientation::Upright;
    const ByteRange range = **found;
    const auto info = readExif(jpeg.subspan(range.offset, range.size), range.offset);
    // An error in any IFD lands here too, so an orientation already read from IFD0 is dropped
    // when, say, the thumbnail is refused.
    if (!info || !info->orientation) return Orientation::Upright;
    return *info->orientation;
}

}  // namespace picture
