#include "picture/windows_metafile.h"

#include "picture/dib_header.h"

namespace picture {
namespace {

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

std::uint64_t evenUp(std::uint64_t bytes) { return (bytes + 1) / 2 * 2; }

// A DIB that fills the rest of a record, with `rows` rows of pixels (all when negative).
void checkRecordDib(FileBytes dib, std::uint16_t usage, std::int64_t rows) {
    const DibLayout layout = readDibHeader(
        dib, kType,
        usage == kDibPaletteIndices ? ColourTable::PaletteIndices : ColourTable::Colours);
    if (rows < 0 || rows > layout.height) rows = layout.height;
    checkDibPixels(layout, dib.subspan(static_cast<std::size_t>(layout.headerBytes)), rows, kType);
}

// An old device-dependent bitmap: its header, then its rows.
void checkBitmap16(FileBytes bitmap) {
    const std::uint64_t height = u16At(bitmap, 4, kType, "bitmap");
    const std::uint64_t rowBytes = u16At(bitmap, 6, kType, "bitmap");
    const std::uint64_t planes = u8At(bitmap, 8, kType, "bitmap");
    requireInside(bitmap, 10, rowBytes * height * planes, kType, "bitmap pixels");
}

// The bitmap that fills a record's parameters from `at` on.
FileBytes bitmapFrom(FileBytes params, std::uint64_t at) {
    requireInside(params, at, 0, kType, "bitmap");
    return params.subspan(static_cast<std::size_t>(at));
}

void checkPalette(FileBytes params) {
    const std::uint64_t count = u16At(params, 2, kType, "palette");
    requireInside(params, 4, 4 * count, kType, "palette entries");
}

void checkParameters(std::uint16_t function, std::uint64_t recordWords, FileBytes params) {
    // Blits without a source bitmap are the fixed size their function names.
    const bool withBitmap = recordWords != (function >> 8) + 3u;
    switch (function) {
        case kPolygon:
        case kPolyline:
            requireInside(params, 2, 4 * std::uint64_t{u16At(params, 0, kType, "points")}, kType,
                          "points");
            break;
        case kPolyPolygon: {
            const std::uint64_t polygons = u16At(params, 0, kType, "polygons");
            std::uint64_t points = 0;
            for (std::uint64_t i = 0; i < polygons; ++i) {
                points += u16At(params, 2 + 2 * i, kType, "polygon point count");
            }
            requireInside(params, 2 + 2 * polygons, 4 * points, kType, "points");
            break;
        }
        case kTextOut: {
            const std::uint64_t length = u16At(params, 0, kType, "text");
            requireInside(params, 2, evenUp(length) + 4, kType, "text");
            break;
        }
        case kExtTextOut: {
            const std::uint64_t length = u16At(params, 4, kType, "text");
            const bool rectangle = (u16At(params, 6, kType, "text") & kOpaqueOrClipped) != 0;
            requireInside(params, 8 + (rectangle ? 8 : 0), length, kType, "text");
            break;
        }
        case kEscape:
            requireInside(params, 4, u16At(params, 2, kType, "escape"), kType, "escape data");
            break;
        case kCreatePalette:
        case kSetPaletteEntries:
        case kAnimatePalette:
            checkPalette(params);
            break;
        case kDibBitBlt:
            if (withBitmap) checkRecordDib(bitmapFrom(params, 16), 0, -1);
            break;
        case kDibStretchBlt:
            if (withBitmap) checkRecordDib(bitmapFrom(params, 20), 0, -1);
            break;
        case kStretchDib:
            checkRecordDib(bitmapFrom(params, 22), u16At(params, 4, kType, "bitmap"), -1);
            break;
        case kSetDibToDevice:
            checkRecordDib(bitmapFrom(params, 18), u16At(params, 0, kType, "bitmap"),
                           u16At(params, 2, kType, "bitmap"));
            break;
        case kDibCreatePatternBrush: {
            const FileBytes bitmap = bitmapFrom(params, 4);
            if (u16At(params, 0, kType, "brush") == kBrushPattern) {
                checkBitmap16(bitmap);
            } else {
                checkRecordDib(bitmap, u16At(params, 2, kType, "brush"), -1);
            }
            break;
        }
        default:
            break;
    }
}

std::optional<PlaceableFrame> readPlaceable(FileBytes file) {
    if (file.size() < kPlaceableSize || u32At(file, 0, kType, "header") != kPlaceableKey) {
        return std::nullopt;
    }
    const std::int64_t left = i16At(file, 6, kType, "header");
    const std::int64_t top = i16At(file, 8, kType, "header");
    const std::int64_t right = i16At(file, 10, kType, "header");
    const std::int64_t bottom = i16At(file, 12, kType, "header");
    const std::int64_t unitsPerInch = u16At(file, 14, kType, "header");
    if (unitsPerInch == 0 || right <= left || bottom <= top) {
        refusePicture(kType, "damaged frame");
    }
    return PlaceableFrame{right - left, bottom - top, unitsPerInch};
}

}  // namespace

WindowsMetafileLayout checkWindowsMetafile(FileBytes file) {
    WindowsMetafileLayout layout;
    layout.frame = readPlaceable(file);
    const FileBytes rest = layout.frame ? file.subspan(kPlaceableSize) : file;
    const std::uint16_t type = u16At(rest, 0, kType, "header");
    if ((type != 1 && type != 2) || u16At(rest, 2, kType, "header") != kHeaderSize / 2) {
        refusePicture(kType, "damaged header");
    }
    const std::uint64_t words = u32At(rest, 6, kType, "header");
    layout.metafile = bytesAt(rest, 0, 2 * words, kType, "metafile");
    for (std::uint64_t at = kHeaderSize;;) {
        const std::uint64_t recordWords = u32At(layout.metafile, at, kType, "record");
        const std::uint16_t function = u16At(layout.metafile, at + 4, kType, "record");
        if (recordWords * 2 < kRecordHeaderSize) {
            refusePicture(kType, "record of " + std::to_string(recordWords) + " words at " +
                                     std::to_string(at));
        }
        const FileBytes record = bytesAt(layout.metafile, at, 2 * recordWords, kType, "record");
        if (function == kEndOfFile) return layout;
        checkParameters(function, recordWords, record.subspan(kRecordHeaderSize));
        at += record.size();
    }
}

}  // namespace picture
