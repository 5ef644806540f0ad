#include "picture/dib_header.h"

#include "picture/picture_size.h"

namespace picture {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSizes[] = {40, 52, 56, 108, 124};
constexpr std::uint64_t kBitFieldMasksSize = 12;
constexpr std::uint64_t kMaxColourTable = 256;
// An encoded run codes at most 255 pixels in two bytes: a header that claims more pixels
// than that for its data has no pixels to show, only a bitmap to allocate.
constexpr std::uint64_t kMaxRunLengthPixelsPerByte = 128;

bool isInfoHeaderSize(std::uint32_t size) {
    for (std::uint32_t known : kInfoHeaderSizes) {
        if (size == known) return true;
    }
    return false;
}

bool supportedDepth(int bitCount, DibCompression compression) {
    switch (compression) {
        case DibCompression::Plain:
            return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                   bitCount == 24 || bitCount == 32;
        case DibCompression::RunLength8:
            return bitCount == 8;
        case DibCompression::RunLength4:
            return bitCount == 4;
        case DibCompression::BitFields:
            return bitCount == 16 || bitCount == 32;
    }
    return false;
}

std::uint64_t colourTableEntries(int bitCount, std::uint32_t clrUsed, const char* type) {
    const std::uint64_t full = bitCount <= 8 ? std::uint64_t{1} << bitCount : 0;
    if (clrUsed == 0) return full;
    if (clrUsed > kMaxColourTable || (full != 0 && clrUsed > full)) {
        refusePicture(type, "colour table of " + std::to_string(clrUsed) + " entries");
    }
    return clrUsed;
}

// Walks run-length data as GDI will: every run inside its row, every move inside the
// picture, up to the end mark.
void checkRunLength(const DibLayout& layout, FileBytes stream, const char* type) {
    const bool fourBit = layout.compression == DibCompression::RunLength4;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::uint64_t at = 0;
    const auto advance = [&](std::int64_t pixels) {
        x += pixels;
        if (x > layout.width || y >= layout.height) refusePicture(type, "run past its row");
    };
    while (true) {
        const std::uint8_t count = u8At(stream, at, type, "run");
        const std::uint8_t code = u8At(stream, at + 1, type, "run");
        at += 2;
        if (count > 0) {
            advance(count);
            continue;
        }
        if (code == 0) {  // end of line
            x = 0;
            if (++y > layout.height) refusePicture(type, "run-length rows past the picture");
        } else if (code == 1) {  // end of bitmap
            return;
        } else if (code == 2) {  // move right and up
            const std::uint8_t dx = u8At(stream, at, type, "run-length move");
            const std::uint8_t dy = u8At(stream, at + 1, type, "run-length move");
            at += 2;
            x += dx;
            y += dy;
            if (x > layout.width || y >= layout.height) {
                refusePicture(type, "run-length move past the picture");
            }
        } else {  // `code` literal pixels, padded to a whole 16-bit word
            const std::uint64_t bytes = fourBit ? (code + 1u) / 2 : code;
            requireInside(stream, at, bytes, type, "literal run");
            at += (bytes + 1) / 2 * 2;
            advance(code);
        }
    }
}

}  // namespace

DibLayout readDibHeader(FileBytes dib, const char* type, ColourTable table) {
    const std::uint32_t headerSize = u32At(dib, 0, type, "bitmap header");
    DibLayout layout;
    std::uint64_t tableEntries = 0;
    std::uint64_t entryBytes = table == ColourTable::PaletteIndices ? 2 : 4;
    if (headerSize == kCoreHeaderSize) {
        layout.width = u16At(dib, 4, type, "bitmap header");
        layout.height = u16At(dib, 6, type, "bitmap header");
        if (u16At(dib, 8, type, "bitmap header") != 1) refusePicture(type, "damaged bitmap header");
        layout.bitCount = u16At(dib, 10, type, "bitmap header");
        if (layout.bitCount == 16 || layout.bitCount == 32) {
            refusePicture(type, "unsupported pixel format");
        }
        if (table == ColourTable::Colours) entryBytes = 3;
    } else if (isInfoHeaderSize(headerSize)) {
        requireInside(dib, 0, headerSize, type, "bitmap header");
        layout.width = i32At(dib, 4, type, "bitmap header");
        const std::int64_t height = i32At(dib, 8, type, "bitmap header");
        layout.topDown = height < 0;
        layout.height = height < 0 ? -height : height;
        if (u16At(dib, 12, type, "bitmap header") != 1)
            refusePicture(type, "damaged bitmap header");
        layout.bitCount = u16At(dib, 14, type, "bitmap header");
        layout.compression = static_cast<DibCompression>(u32At(dib, 16, type, "bitmap header"));
        layout.imageSize = u32At(dib, 20, type, "bitmap header");
        tableEntries =
            colourTableEntries(layout.bitCount, u32At(dib, 32, type, "bitmap header"), type);
    } else {
        refusePicture(type, "unknown bitmap header of " + std::to_string(headerSize) + " bytes");
    }
    if (!supportedDepth(layout.bitCount, layout.compression)) {
        refusePicture(type, "unsupported pixel format");
    }
    if (layout.runLength() && layout.topDown) refusePicture(type, "top-down run-length data");
    checkPictureSize(type, layout.width, layout.height);
    if (headerSize == kCoreHeaderSize) tableEntries = colourTableEntries(layout.bitCount, 0, type);
    const bool separateMasks = layout.compression == DibCompression::BitFields && headerSize == 40;
    layout.headerBytes =
        headerSize + (separateMasks ? kBitFieldMasksSize : 0) + tableEntries * entryBytes;
    requireInside(dib, 0, layout.headerBytes, type, "colour table");
    return layout;
}

void checkDibPixels(const DibLayout& layout, FileBytes pixels, std::int64_t rows,
                    const char* type) {
    if (!layout.runLength()) {
        requireInside(pixels, 0, layout.rowBytes() * static_cast<std::uint64_t>(rows), type,
                      "pixels");
        return;
    }
    const FileBytes stream = bytesAt(pixels, 0, layout.imageSize, type, "run-length data");
    const auto claimed = static_cast<std::uint64_t>(layout.width * layout.height);
    if (claimed / kMaxRunLengthPixelsPerByte > stream.size()) {
        refusePicture(type, "run-length data too short for its size");
    }
    checkRunLength(layout, stream, type);
}

}  // namespace picture
