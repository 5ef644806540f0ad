#include "picture/enhanced_metafile.h"

#include "picture/dib_header.h"

namespace picture {
namespace {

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

std::uint32_t field(FileBytes record, std::uint64_t at) {
    return u32At(record, at, kType, "record");
}

// `count` at `countAt`, then that many elements of `size` bytes at `elementsAt`.
void checkCounted(FileBytes record, std::uint64_t countAt, std::uint64_t elementsAt,
                  std::uint64_t size) {
    const std::uint64_t count = field(record, countAt);
    if (count != 0) requireInside(record, elementsAt, size * count, kType, "counted elements");
}

// Several polylines: their count, the total of points, a point count each, the points.
void checkPolyPoints(FileBytes record, std::uint64_t pointSize) {
    const std::uint64_t lines = field(record, 24);
    const std::uint64_t points = field(record, 28);
    requireInside(record, 32, 4 * lines + pointSize * points, kType, "points");
    std::uint64_t counted = 0;
    for (std::uint64_t i = 0; i < lines; ++i) counted += field(record, 32 + 4 * i);
    if (counted > points) refusePicture(kType, "polylines with more points than stored");
}

// A bitmap given by four fields from `at`: header offset and size, pixels offset and
// size, all within the record. A size of 0 means the record has no bitmap.
void checkBitmap(FileBytes record, std::uint64_t at, std::uint32_t usage, std::int64_t rows = -1) {
    const std::uint64_t headerSize = field(record, at + 4);
    if (headerSize == 0) return;
    const FileBytes header = bytesAt(record, field(record, at), headerSize, kType, "bitmap header");
    const FileBytes pixels =
        bytesAt(record, field(record, at + 8), field(record, at + 12), kType, "bitmap pixels");
    const DibLayout layout = readDibHeader(
        header, kType,
        usage == kDibPaletteIndices ? ColourTable::PaletteIndices : ColourTable::Colours);
    if (rows < 0 || rows > layout.height) rows = layout.height;
    checkDibPixels(layout, pixels, rows, kType);
}

void checkText(FileBytes record, std::uint64_t charSize) {
    const std::uint64_t chars = field(record, 44);
    if (chars == 0) return;
    requireInside(record, field(record, 48), chars * charSize, kType, "text");
    if (const std::uint64_t spacing = field(record, 72); spacing != 0) {
        const bool both = (field(record, 52) & kDoubleSpacing) != 0;
        requireInside(record, spacing, chars * (both ? 8 : 4), kType, "character spacing");
    }
}

// Region data of `size` bytes at `at`: its header, then its rectangles.
void checkRegion(FileBytes record, std::uint64_t sizeAt, std::uint64_t at) {
    const std::uint64_t size = field(record, sizeAt);
    if (size == 0 && sizeAt == 8) return;  // a clip region reset
    const FileBytes region = bytesAt(record, at, size, kType, "region");
    requireInside(region, kRegionHeaderSize, kRectangleSize * u32At(region, 8, kType, "region"),
                  kType, "region rectangles");
}

void checkHeader(FileBytes record) {
    if (record.size() < kMinHeaderSize) refusePicture(kType, "header too short");
    if (field(record, 40) != kSignature) refusePicture(kType, "not an enhanced metafile");
    if (const std::uint64_t chars = field(record, 60); chars != 0) {
        requireInside(record, field(record, 64), 2 * chars, kType, "description");
    }
}

void checkRecord(std::uint32_t type, FileBytes record) {
    switch (type) {
        case kPolyBezier:
        case kPolygon:
        case kPolyline:
        case kPolyBezierTo:
        case kPolylineTo:
            return checkCounted(record, 24, 28, 8);
        case kPolyBezier16:
        case kPolygon16:
        case kPolyline16:
        case kPolyBezierTo16:
        case kPolylineTo16:
            return checkCounted(record, 24, 28, 4);
        case kPolyDraw:  // points, then a type byte each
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
            return checkBitmap(record, 84, field(record, 80));
        case kMaskBlt:
            checkBitmap(record, 84, field(record, 80));
            return checkBitmap(record, 112, field(record, 108));
        case kPlgBlt:
            checkBitmap(record, 96, field(record, 92));
            return checkBitmap(record, 124, field(record, 120));
        case kSetDibitsToDevice:
            return checkBitmap(record, 48, field(record, 64), field(record, 72));
        case kStretchDibits:
            return checkBitmap(record, 48, field(record, 64));
        case kCreateMonoBrush:
        case kCreateDibPatternBrush:
            return checkBitmap(record, 16, field(record, 12));
        case kExtCreatePen:
            checkBitmap(record, 12, 0);
            return checkCounted(record, 48, 52, 4);
        case kExtTextOutA:
            return checkText(record, 1);
        case kExtTextOutW:
            return checkText(record, 2);
        case kCreatePalette:
            return requireInside(record, 16, 4 * std::uint64_t{u16At(record, 14, kType, "palette")},
                                 kType, "palette entries");
        case kSetPaletteEntries:
            return checkCounted(record, 16, 20, 4);
        case kEndOfFile:
            return checkCounted(record, 8, field(record, 12), 4);  // the palette
        case kGdiComment:
            return checkCounted(record, 8, 12, 1);
        case kSelectClipRegion:
            return checkRegion(record, 8, 16);
        case kFillRegion:
            return checkRegion(record, 24, 32);
        case kFrameRegion:
            return checkRegion(record, 24, 40);
        case kInvertRegion:
        case kPaintRegion:
            return checkRegion(record, 24, 28);
        default:
            return;
    }
}

}  // namespace

EnhancedMetafileLayout checkEnhancedMetafile(FileBytes file) {
    if (u32At(file, 0, kType, "header") != kHeader)
        refusePicture(kType, "not an enhanced metafile");
    EnhancedMetafileLayout layout;
    layout.metafile = bytesAt(file, 0, u32At(file, 48, kType, "header"), kType, "metafile");
    for (std::uint64_t at = 0;;) {
        const std::uint32_t type = u32At(layout.metafile, at, kType, "record");
        const std::uint64_t size = u32At(layout.metafile, at + 4, kType, "record");
        if (size < kRecordHeaderSize || size % 4 != 0) {
            refusePicture(kType,
                          "record of " + std::to_string(size) + " bytes at " + std::to_string(at));
        }
        const FileBytes record = bytesAt(layout.metafile, at, size, kType, "record");
        if (at == 0) {
            checkHeader(record);
        } else if (type == kHeader) {
            refusePicture(kType, "second header at " + std::to_string(at));
        }
        checkRecord(type, record);
        if (type == kEndOfFile) break;
        at += size;
    }
    return layout;
}

}  // namespace picture
