/*
 * Walks a metafile record by record and returns its bytes only once the end record is reached.
 * checkEnhancedMetafile cuts the file to the size stored in its header, then gives each record a
 * reader of its own, so that offsets inside a record count from its start. checkRecord picks a
 * helper by type and tells it where the count, data or bitmap fields lie; embedded bitmaps go on
 * to readDibHeader and checkDibPixels. The first refusal ends the walk.
 */
#include "picture/enhanced_metafile.h"

#include <optional>
#include <string>

#include "picture/dib_header.h"

namespace picture {
namespace {

using glimmer::ByteReader;
using glimmer::Status;

constexpr const char* kType = "enhanced metafile";
constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr std::uint64_t kMinHeaderSize = 88;
constexpr std::uint64_t kRecordHeaderSize = 8;
constexpr std::uint32_t kDibPaletteIndices = 1;
constexpr std::uint32_t kDoubleSpacing = 0x2000;  // each character carries x and y spacing
constexpr std::uint64_t kRegionHeaderSize = 32;
constexpr std::uint64_t kRectangleSize = 16;

// Record types whose contents hold counts, offsets or bitmaps.
enum Record : std::uint32_t {
    // These are the record numbers of the file format, compared directly with the stored type, so
    // they cannot be renumbered.
    kHeader = 1,
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kPolyBezierTo = 5,
    kPolylineTo = 6,
    kPolyPolyline = 7,
    kPolyPolygon = 8,
    kEndOfFile = 14,
    kCreatePalette = 49,
    kSetPaletteEntries = 50,
    kPolyDraw = 56,
    kGdiComment = 70,
    kFillRegion = 71,
    kFrameRegion = 72,
    kInvertRegion = 73,
    kPaintRegion = 74,
    kSelectClipRegion = 75,
    kBitBlt = 76,
    kStretchBlt = 77,
    kMaskBlt = 78,
    kPlgBlt = 79,
    kSetDibitsToDevice = 80,
    kStretchDibits = 81,
    kExtTextOutA = 83,
    kExtTextOutW = 84,
    kPolyBezier16 = 85,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyBezierTo16 = 88,
    kPolylineTo16 = 89,
    kPolyPolyline16 = 90,
    kPolyPolygon16 = 91,
    kPolyDraw16 = 92,
    kCreateMonoBrush = 93,
    kCreateDibPatternBrush = 94,
    kExtCreatePen = 95,
    kAlphaBlend = 114,
    kTransparentBlt = 116,
};

constexpr const char* kRecord = "record";

// `count` at `countAt`, then that many elements of `size` bytes at `elementsAt`.
Status checkCounted(const ByteReader& record, std::uint64_t countAt, std::uint64_t elementsAt,
                    std::uint64_t size) {
    const auto count = record.u32At(countAt, kRecord);
    if (!count) return count.error();
    // With no elements, `elementsAt` goes unchecked. The end record takes that offset from the
    // file, and it means nothing when there is no palette.
    if (*count == 0) return {};
    return record.require(elementsAt, size * *count, "counted elements");
}

// Several polylines: their count, the total of points, a point count each, the points.
Status checkPolyPoints(const ByteReader& record, std::uint64_t pointSize) {
    const auto lines = record.u32At(24, kRecord);
    const auto points = record.u32At(28, kRecord);
    if (auto failed = glimmer::firstError(lines, points)) return *failed;
    // Both arrays are checked as one length: 2 lines and 7 points of 8 bytes need 8 + 56 = 64
    // bytes from offset 32. This also bounds the loop below, whose length comes from the file.
    if (Status inside =
            record.require(32, 4 * std::uint64_t{*lines} + pointSize * *points, "points");
        !inside)
        return inside;
    std::uint64_t counted = 0;
    for (std::uint64_t i = 0; i < *lines; ++i) {
        const auto linePoints = record.u32At(32 + 4 * i, kRecord);
        if (!linePoints) return linePoints.error();
        counted += *linePoints;
    }
    // Lines of 3 and 5 points with a stored total of 7 are refused; a sum below the total is
    // accepted.
    if (counted > *points)
        return record.refuse(24, "points", "polylines with more points than stored");
    return {};
}

// A bitmap given by four fields from `at`: header offset and size, pixels offset and
// size, all within the record. A size of 0 means the record has no bitmap. `usageAt`:
// the field that says what its colour table holds; `rowsAt`: the one that limits its rows.
Status checkBitmap(const ByteReader& record, std::uint64_t at, std::optional<std::uint64_t> usageAt,
                   std::optional<std::uint64_t> rowsAt = std::nullopt) {
    std::uint32_t usage = 0;
    // -1 means that no limit was given; a stored value is unsigned, so it cannot collide with
    // this.
    std::int64_t rows = -1;
    if (usageAt) {
        const auto stored = record.u32At(*usageAt, kRecord);
        if (!stored) return stored.error();
        usage = *stored;
    }
    if (rowsAt) {
        const auto stored = record.u32At(*rowsAt, kRecord);
        if (!stored) return stored.error();
        rows = *stored;
    }
    const auto headerSize = record.u32At(at + 4, kRecord);
    if (!headerSize) return headerSize.error();
    // Tested before the offsets are read, so their values do not matter when there is no bitmap.
    if (*headerSize == 0) return {};
    const auto headerAt = record.u32At(at, kRecord);
    const auto pixelsAt = record.u32At(at + 8, kRecord);
    const auto pixelsSize = record.u32At(at + 12, kRecord);
    if (auto failed = glimmer::firstError(headerAt, pixelsAt, pixelsSize)) return *failed;
    // The slice ends at the stated header size, so masks and colour table must fit in it even
    // where the record goes on.
    const auto header = record.part(*headerAt, *headerSize, "bitmap header");
    if (!header) return header.error();
    const auto pixels = record.part(*pixelsAt, *pixelsSize, "bitmap pixels");
    if (!pixels) return pixels.error();
    const auto layout = readDibHeader(
        *header, usage == kDibPaletteIndices ? ColourTable::PaletteIndices : ColourTable::Colours);
    if (!layout) return layout.error();
    // A record may carry only a band of its picture: with 20 rows given for a 100-row bitmap,
    // pixels for 20 are required. A limit above the height is cut to the height.
    if (rows < 0 || rows > layout->height) rows = layout->height;
    return checkDibPixels(*layout, *pixels, rows);
}

// Both text records share one layout and differ only in bytes per character. Ten characters of two
// bytes need 20 bytes of text and, if spacing is stored, 40 bytes for it, or 80 with
// kDoubleSpacing.
Status checkText(const ByteReader& record, std::uint64_t charSize) {
    const auto chars = record.u32At(44, kRecord);
    if (!chars) return chars.error();
    if (*chars == 0) return {};
    const auto textAt = record.u32At(48, kRecord);
    if (!textAt) return textAt.error();
    if (Status inside = record.require(*textAt, *chars * charSize, "text"); !inside) return inside;
    const auto spacing = record.u32At(72, kRecord);
    if (!spacing) return spacing.error();
    if (*spacing == 0) return {};
    const auto options = record.u32At(52, kRecord);
    if (!options) return options.error();
    const bool both = (*options & kDoubleSpacing) != 0;
    return record.require(*spacing, std::uint64_t{*chars} * (both ? 8 : 4), "character spacing");
}

// Region data of `size` bytes at `at`: its header, then its rectangles.
Status checkRegion(const ByteReader& record, std::uint64_t sizeAt, std::uint64_t at) {
    const auto size = record.u32At(sizeAt, kRecord);
    if (!size) return size.error();
    // Among the callers only the clip record keeps its size at offset 8, so `sizeAt` also tells
    // which record this is. For the others an empty region goes on to the reads below.
    if (*size == 0 && sizeAt == 8) return {};  // a clip region reset
    const auto region = record.part(at, *size, "region");
    if (!region) return region.error();
    const auto rectangles = region->u32At(8, "region");
    if (!rectangles) return rectangles.error();
    // Three rectangles need 32 + 3 * 16 = 80 bytes, measured against the stated region size and
    // not the rest of the record.
    return region->require(kRegionHeaderSize, kRectangleSize * *rectangles, "region rectangles");
}

Status checkHeader(const ByteReader& record) {
    // The length is tested first, as the signature and description fields read below lie within
    // these 88 bytes.
    if (record.size() < kMinHeaderSize) return record.refuse(0, "header", "header too short");
    const auto signature = record.u32At(40, "header");
    const auto chars = record.u32At(60, "header");
    const auto descriptionAt = record.u32At(64, "header");
    if (auto failed = glimmer::firstError(signature, chars, descriptionAt)) return *failed;
    if (*signature != kSignature) return record.refuse(40, "header", "not an enhanced metafile");
    if (*chars == 0) return {};
    return record.require(*descriptionAt, 2 * std::uint64_t{*chars}, "description");
}

Status checkRecord(std::uint32_t type, const ByteReader& record) {
    switch (type) {
        case kPolyBezier:
        case kPolygon:
        case kPolyline:
        case kPolyBezierTo:
        case kPolylineTo:
            // A point here is two 32-bit coordinates, 8 bytes; the 16-bit group below stores the
            // same layout with 4-byte points.
            return checkCounted(record, 24, 28, 8);
        case kPolyBezier16:
        case kPolygon16:
        case kPolyline16:
        case kPolyBezierTo16:
        case kPolylineTo16:
            return checkCounted(record, 24, 28, 4);
        case kPolyDraw:  // points, then a type byte each
            // Points and type bytes have the same count, so the two arrays are checked as one of 8
            // + 1 = 9 bytes per point.
            return checkCounted(record, 24, 28, 9);
        case kPolyDraw16:
            return checkCounted(record, 24, 28, 5);
        case kPolyPolyline:
        case kPolyPolygon:
            return checkPolyPoints(record, 8);
        case kPolyPolyline16:
        case kPolyPolygon16:
            return checkPolyPoints(record, 4);
        case kBitBlt:
        case kStretchBlt:
        case kAlphaBlend:
        case kTransparentBlt:
            return checkBitmap(record, 84, 80);
        case kMaskBlt:
            // Source and mask are separate bitmaps, each with its usage field just before its four
            // offsets and sizes. Either may be absent without skipping the check of the other.
            if (Status first = checkBitmap(record, 84, 80); !first) return first;
            return checkBitmap(record, 112, 108);
        case kPlgBlt:
            if (Status first = checkBitmap(record, 96, 92); !first) return first;
            return checkBitmap(record, 124, 120);
        case kSetDibitsToDevice:
            // Offset 72 holds the number of rows this record supplies, which sets the pixel bytes
            // required.
            return checkBitmap(record, 48, 64, 72);
        case kStretchDibits:
            return checkBitmap(record, 48, 64);
        case kCreateMonoBrush:
        case kCreateDibPatternBrush:
            return checkBitmap(record, 16, 12);
        case kExtCreatePen:
            // This record has no usage field, so the bitmap's table is read as colours. The style
            // entries after it are checked whether or not there is a bitmap.
            if (Status bitmap = checkBitmap(record, 12, std::nullopt); !bitmap) return bitmap;
            return checkCounted(record, 48, 52, 4);
        case kExtTextOutA:
            return checkText(record, 1);
        case kExtTextOutW:
            return checkText(record, 2);
        case kCreatePalette: {
            // This count has 16 bits, so checkCounted, which reads 32, cannot be used.
            const auto entries = record.u16At(14, "palette");
            if (!entries) return entries.error();
            return record.require(16, 4 * std::uint64_t{*entries}, "palette entries");
        }
        case kSetPaletteEntries:
            return checkCounted(record, 16, 20, 4);
        case kEndOfFile: {  // the palette
            const auto paletteAt = record.u32At(12, kRecord);
            if (!paletteAt) return paletteAt.error();
            return checkCounted(record, 8, *paletteAt, 4);
        }
        case kGdiComment:
            return checkCounted(record, 8, 12, 1);
        case kSelectClipRegion:
            return checkRegion(record, 8, 16);
        case kFillRegion:
            // A brush index lies between the size and the region here, and the frame record adds a
            // width and height after it. Invert and paint records have neither, hence 32, 40 and
            // 28.
            return checkRegion(record, 24, 32);
        case kFrameRegion:
            return checkRegion(record, 24, 40);
        case kInvertRegion:
        case kPaintRegion:
            return checkRegion(record, 24, 28);
        default:
            return {};
    }
}

}  // namespace

glimmer::Result<EnhancedMetafileLayout> checkEnhancedMetafile(FileBytes bytes) {
    const ByteReader file = pictureReader(bytes, kType);
    const auto first = file.u32At(0, "header");
    const auto size = file.u32At(48, "header");
    if (auto failed = glimmer::firstError(first, size)) return *failed;
    if (*first != kHeader) return file.refuse(0, "header", "not an enhanced metafile");
    // The file may be longer than the size it states; the walk and the returned bytes are both
    // confined to that size.
    const auto metafile = file.part(0, *size, "metafile");
    if (!metafile) return metafile.error();
    // There is no end condition: if the records run out before the end record, the next read fails
    // and the metafile is refused.
    for (std::uint64_t at = 0;;) {
        const auto type = metafile->u32At(at, kRecord);
        const auto recordSize = metafile->u32At(at + 4, kRecord);
        if (auto failed = glimmer::firstError(type, recordSize)) return *failed;
        // Under 8 bytes a record cannot hold its own type and size, and a size of 0 would leave
        // `at` in place for good. Records are whole 32-bit words.
        if (*recordSize < kRecordHeaderSize || *recordSize % 4 != 0)
            return metafile->refuse(at, kRecord,
                                    "record of " + std::to_string(*recordSize) + " bytes");
        const auto record = metafile->part(at, *recordSize, kRecord);
        if (!record) return record.error();
        // The first record's type was tested before the loop, so only its fields are left to
        // check.
        if (at == 0) {
            if (Status header = checkHeader(*record); !header) return header.error();
        } else if (*type == kHeader) {
            return metafile->refuse(at, kRecord, "second header");
        }
        if (Status sound = checkRecord(*type, *record); !sound) return sound.error();
        if (*type == kEndOfFile) break;
        at += *recordSize;
    }
    return EnhancedMetafileLayout{metafile->bytes()};
}

}  // namespace picture
