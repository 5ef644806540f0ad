/*
 * Walks a metafile record by record and refuses it at the first size, count or bitmap that does
 * not fit its data. checkWindowsMetafile takes the optional placeable header, then the standard
 * header, and hands each record's parameters to checkParameters, which picks a check by function
 * number. Each reader is cut from the one before, file to metafile to record to parameters, so a
 * record's claims are measured against that record alone. The format states its sizes in 16-bit
 * words, which are doubled to bytes before use.
 */
#include "picture/windows_metafile.h"

#include <string>

#include "picture/dib_header.h"

namespace picture {
namespace {

using glimmer::ByteReader;
using glimmer::Result;
using glimmer::Status;

constexpr const char* kType = "metafile";
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint64_t kPlaceableSize = 22;
constexpr std::uint64_t kHeaderSize = 18;
constexpr std::uint64_t kRecordHeaderSize = 6;
constexpr std::uint32_t kDibPaletteIndices = 1;

// Record functions whose parameters hold counts or bitmaps.
enum Function : std::uint16_t {
    kEndOfFile = 0x0000,
    kSetPaletteEntries = 0x0037,
    kCreatePalette = 0x00F7,
    kDibCreatePatternBrush = 0x0142,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kAnimatePalette = 0x0436,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kEscape = 0x0626,
    kExtTextOut = 0x0A32,
    kDibBitBlt = 0x0940,
    kDibStretchBlt = 0x0B41,
    kSetDibToDevice = 0x0D33,
    kStretchDib = 0x0F43,
};

constexpr std::uint16_t kBrushPattern = 3;  // a 16-bit bitmap follows instead of a DIB
constexpr std::uint16_t kOpaqueOrClipped = 0x0006;

// Rounds up to whole 16-bit words: 5 becomes 6, and 6 stays 6.
std::uint64_t evenUp(std::uint64_t bytes) { return (bytes + 1) / 2 * 2; }

// A DIB that fills the rest of a record, with `rows` rows of pixels (all when negative).
Status checkRecordDib(const ByteReader& dib, std::uint16_t usage, std::int64_t rows) {
    // In a DIB, palette indices are 16-bit while colour entries are wider, so the usage affects
    // where the pixels begin.
    const auto layout = readDibHeader(
        dib, usage == kDibPaletteIndices ? ColourTable::PaletteIndices : ColourTable::Colours);
    if (!layout) return layout.error();
    // A row count above the bitmap's height is cut to that height, so a record is not refused for
    // asking for more rows than the bitmap has.
    if (rows < 0 || rows > layout->height) rows = layout->height;
    const auto pixels = dib.from(layout->headerBytes, "bitmap pixels");
    if (!pixels) return pixels.error();
    return checkDibPixels(*layout, *pixels, rows);
}

// An old device-dependent bitmap: its header, then its rows.
Status checkBitmap16(const ByteReader& bitmap) {
    const auto height = bitmap.u16At(4, "bitmap");
    const auto rowBytes = bitmap.u16At(6, "bitmap");
    const auto planes = bitmap.u8At(8, "bitmap");
    if (auto failed = glimmer::firstError(height, rowBytes, planes)) return *failed;
    // The product is formed in 64 bits, since 65535 rows of 65535 bytes in several planes exceed
    // 32. For 4 bytes a row, 10 rows and 1 plane, 40 bytes must follow the 10-byte header.
    return bitmap.require(10, std::uint64_t{*rowBytes} * *height * *planes, "bitmap pixels");
}

// A bitmap that fills a record's parameters from `at` on, with the field `usageAt` that
// says what its colour table holds and the field `rowsAt` that limits its rows.
Status checkParameterDib(const ByteReader& params, std::uint64_t at,
                         std::optional<std::uint64_t> usageAt,
                         std::optional<std::uint64_t> rowsAt = std::nullopt) {
    const auto dib = params.from(at, "bitmap");
    if (!dib) return dib.error();
    // These defaults stand when the record has no such field: a colour table of colours, and all
    // rows.
    std::uint16_t usage = 0;
    std::int64_t rows = -1;
    if (usageAt) {
        const auto stored = params.u16At(*usageAt, "bitmap");
        if (!stored) return stored.error();
        usage = *stored;
    }
    if (rowsAt) {
        const auto stored = params.u16At(*rowsAt, "bitmap");
        if (!stored) return stored.error();
        rows = *stored;
    }
    return checkRecordDib(*dib, usage, rows);
}

Status checkPalette(const ByteReader& params) {
    const auto count = params.u16At(2, "palette");
    if (!count) return count.error();
    // The entry count sits at byte 2 and the entries start at byte 4 with 4 bytes each, so 16
    // entries need 64 bytes.
    return params.require(4, 4 * std::uint64_t{*count}, "palette entries");
}

Status checkPolyPolygon(const ByteReader& params) {
    const auto polygons = params.u16At(0, "polygons");
    if (!polygons) return polygons.error();
    // Up to 65535 counts of up to 65535 points are summed, which 64 bits hold without wrapping; a
    // wrapped sum would let too short a record pass.
    std::uint64_t points = 0;
    for (std::uint64_t i = 0; i < *polygons; ++i) {
        const auto polygonPoints = params.u16At(2 + 2 * i, "polygon point count");
        if (!polygonPoints) return polygonPoints.error();
        points += *polygonPoints;
    }
    // The points follow the whole list of counts. Two polygons of 3 and 4 points have counts in
    // bytes 2 to 5, then 7 * 4 = 28 bytes of points from byte 6.
    return params.require(2 + 2 * std::uint64_t{*polygons}, 4 * points, "points");
}

Status checkExtTextOut(const ByteReader& params) {
    const auto length = params.u16At(4, "text");
    const auto options = params.u16At(6, "text");
    if (auto failed = glimmer::firstError(length, options)) return *failed;
    // Either flag means that a rectangle of four 16-bit values stands before the text, which moves
    // the text from byte 8 to byte 16.
    const bool rectangle = (*options & kOpaqueOrClipped) != 0;
    return params.require(8 + (rectangle ? 8 : 0), *length, "text");
}

Status checkBrush(const ByteReader& params) {
    const auto style = params.u16At(0, "brush");
    if (!style) return style.error();
    // Every style but the pattern one is checked as a DIB from byte 4, with its colour usage at
    // byte 2.
    if (*style != kBrushPattern) return checkParameterDib(params, 4, 2);
    const auto bitmap = params.from(4, "bitmap");
    if (!bitmap) return bitmap.error();
    return checkBitmap16(*bitmap);
}

// A 16-bit count at `countAt`, then that many elements of `size` bytes at `elementsAt`.
Status checkCounted(const ByteReader& params, std::uint64_t countAt, std::uint64_t elementsAt,
                    std::uint64_t size, const char* what) {
    const auto count = params.u16At(countAt, what);
    if (!count) return count.error();
    return params.require(elementsAt, size * *count, what);
}

Status checkParameters(std::uint16_t function, std::uint64_t recordWords,
                       const ByteReader& params) {
    // Blits without a source bitmap are the fixed size their function names.
    const bool withBitmap = recordWords != (function >> 8) + 3u;
    switch (function) {
        case kPolygon:
        case kPolyline:
            return checkCounted(params, 0, 2, 4, "points");
        case kPolyPolygon:
            return checkPolyPolygon(params);
        case kTextOut: {
            const auto length = params.u16At(0, "text");
            if (!length) return length.error();
            // The text is padded to a whole word and four bytes of position follow it: a length of
            // 5 needs 6 + 4 = 10 bytes from byte 2.
            return params.require(2, evenUp(*length) + 4, "text");
        }
        case kExtTextOut:
            return checkExtTextOut(params);
        case kEscape:
            return checkCounted(params, 2, 4, 1, "escape data");
        case kCreatePalette:
        case kSetPaletteEntries:
        case kAnimatePalette:
            return checkPalette(params);
        // The high byte of 0x0940 is 9, so a record of 9 + 3 = 12 words has no bitmap and passes;
        // at any other length a DIB must start at byte 16.
        case kDibBitBlt:
            return withBitmap ? checkParameterDib(params, 16, std::nullopt) : Status();
        case kDibStretchBlt:
            return withBitmap ? checkParameterDib(params, 20, std::nullopt) : Status();
        case kStretchDib:
            return checkParameterDib(params, 22, 4);
        case kSetDibToDevice:
            // The one record with a row limit: it may carry just a band of the bitmap, so pixels
            // are required for the stated rows and not for the full height.
            return checkParameterDib(params, 18, 0, 2);
        case kDibCreatePatternBrush:
            return checkBrush(params);
        // Other functions have no count or bitmap checked here; for them the walk's own test of
        // the record size is all that applies.
        default:
            return {};
    }
}

Result<std::optional<PlaceableFrame>> readPlaceable(const ByteReader& file) {
    // Too short for a placeable header is no error here: the file goes on as a plain metafile.
    // Past this line the reads below, which end at byte 16, fit in the file.
    if (file.size() < kPlaceableSize) return std::optional<PlaceableFrame>();
    const auto key = file.u32At(0, "header");
    const auto left = file.i16At(6, "header");
    const auto top = file.i16At(8, "header");
    const auto right = file.i16At(10, "header");
    const auto bottom = file.i16At(12, "header");
    const auto unitsPerInch = file.u16At(14, "header");
    if (auto failed = glimmer::firstError(key, left, top, right, bottom, unitsPerInch))
        return *failed;
    if (*key != kPlaceableKey) return std::optional<PlaceableFrame>();
    // A frame that is returned therefore has a positive width, height and units per inch. Edges of
    // -32768 and 32767 give a width of 65535.
    if (*unitsPerInch == 0 || *right <= *left || *bottom <= *top)
        return file.refuse(6, "header", "damaged frame");
    return std::optional<PlaceableFrame>(
        PlaceableFrame{std::int64_t{*right} - *left, std::int64_t{*bottom} - *top, *unitsPerInch});
}

}  // namespace

Result<WindowsMetafileLayout> checkWindowsMetafile(FileBytes bytes) {
    const ByteReader file = pictureReader(bytes, kType);
    WindowsMetafileLayout layout;
    auto frame = readPlaceable(file);
    if (!frame) return frame.error();
    // This may be an empty optional, which means a plain metafile and not a failure.
    layout.frame = *frame;
    const auto rest = file.from(layout.frame ? kPlaceableSize : 0, "header");
    if (!rest) return rest.error();
    const auto type = rest->u16At(0, "header");
    const auto headerWords = rest->u16At(2, "header");
    if (auto failed = glimmer::firstError(type, headerWords)) return *failed;
    // The header must be 9 words long, because the walk below takes the first record to start at
    // byte 18.
    if ((*type != 1 && *type != 2) || *headerWords != kHeaderSize / 2)
        return rest->refuse(0, "header", "damaged header");
    const auto words = rest->u32At(6, "header");
    if (!words) return words.error();
    // Offsets from here on count from the standard header, not from the start of the file. Bytes
    // after the stated size are left out of the layout and of the walk.
    const auto metafile = rest->part(0, 2 * std::uint64_t{*words}, "metafile");
    if (!metafile) return metafile.error();
    layout.metafile = metafile->bytes();
    // The loop has no end condition of its own: it leaves at the end record or at a failed check,
    // so running out of data before an end record is a refusal.
    for (std::uint64_t at = kHeaderSize;;) {
        const auto recordWords = metafile->u32At(at, "record");
        const auto function = metafile->u16At(at + 4, "record");
        if (auto failed = glimmer::firstError(recordWords, function)) return *failed;
        // A record needs at least 3 words for its own size and function. This also moves the walk
        // on by 6 bytes or more each time; a size of 0 would repeat the same record forever.
        if (std::uint64_t{*recordWords} * 2 < kRecordHeaderSize)
            return metafile->refuse(at, "record",
                                    "record of " + std::to_string(*recordWords) + " words");
        const auto record = metafile->part(at, 2 * std::uint64_t{*recordWords}, "record");
        if (!record) return record.error();
        // Tested after the record's extent, so the end record too must lie inside the metafile.
        // Whatever follows it is not examined.
        if (*function == kEndOfFile) return layout;
        const auto params = record->from(kRecordHeaderSize, "record");
        if (!params) return params.error();
        if (Status sound = checkParameters(*function, *recordWords, *params); !sound)
            return sound.error();
        at += record->size();
    }
}

}  // namespace picture
