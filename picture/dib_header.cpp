/*
 * Turns the raw header of a bitmap into a DibLayout, then measures the stored pixels against it.
 * readDibHeader picks field offsets by header size, gathers depth, compression and table length,
 * and refuses unsupported combinations before it adds up the header's bytes. The caller passes
 * that layout to checkDibPixels with a reader placed at the pixels: uncompressed rows need only a
 * length check, while run-length data is walked code by code.
 */
#include "picture/dib_header.h"

#include <string>

#include "picture/picture_size.h"

namespace picture {
namespace {

using glimmer::ByteReader;
using glimmer::Result;
using glimmer::Status;

constexpr std::uint32_t kCoreHeaderSize = 12;
// The longer headers begin with the fields of the 40-byte one, so one set of offsets reads them
// all.
constexpr std::uint32_t kInfoHeaderSizes[] = {40, 52, 56, 108, 124};
constexpr std::uint64_t kBitFieldMasksSize = 12;
constexpr std::uint64_t kMaxColourTable = 256;
// An encoded run codes at most 255 pixels in two bytes: a header that claims more pixels
// than that for its data has no pixels to show, only a bitmap to allocate.
constexpr std::uint64_t kMaxRunLengthPixelsPerByte = 128;
constexpr const char* kHeader = "bitmap header";

bool isInfoHeaderSize(std::uint32_t size) {
    for (std::uint32_t known : kInfoHeaderSizes) {
        if (size == known) return true;
    }
    return false;
}

// A compression value outside the enum matches no case and ends in the final false. readDibHeader
// relies on that, since it casts the stored number without a range test.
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

// The colour table of a depth that has one is full unless the header says otherwise.
std::uint64_t fullColourTable(int bitCount) {
    return bitCount <= 8 ? std::uint64_t{1} << bitCount : 0;
}

// `clrUsedAt`: where the stored count lies, for the refusal.
Result<std::uint64_t> colourTableEntries(int bitCount, std::uint32_t clrUsed, const ByteReader& dib,
                                         std::uint64_t clrUsedAt) {
    const std::uint64_t full = fullColourTable(bitCount);
    if (clrUsed == 0) return full;
    // Depths above 8 bits have no full table to exceed, so only the limit of 256 applies to them;
    // a 4-bit picture is already refused at 17 entries.
    if (clrUsed > kMaxColourTable || (full != 0 && clrUsed > full)) {
        return dib.refuse(clrUsedAt, kHeader,
                          "colour table of " + std::to_string(clrUsed) + " entries");
    }
    return std::uint64_t{clrUsed};
}

// Walks run-length data as GDI will: every run inside its row, every move inside the
// picture, up to the end mark.
Status checkRunLength(const DibLayout& layout, const ByteReader& stream) {
    const bool fourBit = layout.compression == DibCompression::RunLength4;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::uint64_t at = 0;
    // Each pass moves `at` on by at least two bytes, so the walk cannot stall: it ends at the end
    // mark, a refusal or a failed read.
    while (true) {
        const auto count = stream.u8At(at, "run");
        const auto code = stream.u8At(at + 1, "run");
        if (auto failed = glimmer::firstError(count, code)) return *failed;
        const std::uint64_t runAt = at;
        at += 2;
        if (*count > 0) {
            x += *count;
            // x may equal the width, as a full row leaves it just past the last pixel, but y must
            // still name a row of the picture.
            if (x > layout.width || y >= layout.height)
                return stream.refuse(runAt, "run", "run past its row");
            continue;
        }
        if (*code == 0) {  // end of line
            x = 0;
            // y may equal the height here, because the last row can have its own end-of-line code
            // before the end mark. A run placed there fails the y test.
            if (++y > layout.height)
                return stream.refuse(runAt, "run", "run-length rows past the picture");
        } else if (*code == 1) {  // end of bitmap
            return {};
        } else if (*code == 2) {  // move right and up
            const auto dx = stream.u8At(at, "run-length move");
            const auto dy = stream.u8At(at + 1, "run-length move");
            if (auto failed = glimmer::firstError(dx, dy)) return *failed;
            at += 2;
            x += *dx;
            y += *dy;
            if (x > layout.width || y >= layout.height)
                return stream.refuse(runAt, "run-length move", "move past the picture");
        } else {  // `code` literal pixels, padded to a whole 16-bit word
            // Five pixels take 3 bytes at four bits and advance `at` by 4; at eight bits they take
            // 5 and advance it by 6.
            const std::uint64_t bytes = fourBit ? (*code + 1u) / 2 : *code;
            if (Status inside = stream.require(at, bytes, "literal run"); !inside) return inside;
            at += (bytes + 1) / 2 * 2;
            x += *code;
            if (x > layout.width || y >= layout.height)
                return stream.refuse(runAt, "literal run", "run past its row");
        }
    }
}

}  // namespace

Result<DibLayout> readDibHeader(const ByteReader& dib, ColourTable table) {
    const auto headerSize = dib.u32At(0, kHeader);
    if (!headerSize) return headerSize.error();
    DibLayout layout;
    std::uint64_t tableEntries = 0;
    std::uint64_t entryBytes = table == ColourTable::PaletteIndices ? 2 : 4;
    if (*headerSize == kCoreHeaderSize) {
        const auto width = dib.u16At(4, kHeader);
        const auto height = dib.u16At(6, kHeader);
        const auto planes = dib.u16At(8, kHeader);
        const auto bitCount = dib.u16At(10, kHeader);
        if (auto failed = glimmer::firstError(width, height, planes, bitCount)) return *failed;
        if (*planes != 1) return dib.refuse(8, kHeader, "damaged bitmap header");
        layout.width = *width;
        layout.height = *height;
        layout.bitCount = *bitCount;
        // supportedDepth would let these depths through, since the compression stays Plain for
        // this header, so they are refused here.
        if (layout.bitCount == 16 || layout.bitCount == 32)
            return dib.refuse(10, kHeader, "unsupported pixel format");
        // Only the 12-byte header stores colours without a fourth, reserved byte; palette indices
        // keep their 2 bytes.
        if (table == ColourTable::Colours) entryBytes = 3;
    } else if (isInfoHeaderSize(*headerSize)) {
        if (Status inside = dib.require(0, *headerSize, kHeader); !inside) return inside.error();
        const auto width = dib.i32At(4, kHeader);
        const auto height = dib.i32At(8, kHeader);
        const auto planes = dib.u16At(12, kHeader);
        const auto bitCount = dib.u16At(14, kHeader);
        const auto compression = dib.u32At(16, kHeader);
        const auto imageSize = dib.u32At(20, kHeader);
        const auto clrUsed = dib.u32At(32, kHeader);
        if (auto failed = glimmer::firstError(width, height, planes, bitCount, compression,
                                              imageSize, clrUsed))
            return *failed;
        layout.width = *width;
        layout.topDown = *height < 0;
        // Widened before it is negated, because the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        layout.height = *height < 0 ? -std::int64_t{*height} : *height;
        if (*planes != 1) return dib.refuse(12, kHeader, "damaged bitmap header");
        layout.bitCount = *bitCount;
        layout.compression = static_cast<DibCompression>(*compression);
        layout.imageSize = *imageSize;
        const auto entries = colourTableEntries(layout.bitCount, *clrUsed, dib, 32);
        if (!entries) return entries.error();
        tableEntries = *entries;
    } else {
        return dib.refuse(0, kHeader,
                          "unknown bitmap header of " + std::to_string(*headerSize) + " bytes");
    }
    if (!supportedDepth(layout.bitCount, layout.compression))
        return dib.refuse(0, kHeader, "unsupported pixel format");
    if (layout.runLength() && layout.topDown)
        return dib.refuse(0, kHeader, "top-down run-length data");
    if (Status size = checkPictureSize(layout.width, layout.height, dib, 0, kHeader); !size)
        return size.error();
    // The 12-byte header has no field for a count, so its table is taken as full for the depth.
    if (*headerSize == kCoreHeaderSize) tableEntries = fullColourTable(layout.bitCount);
    // Longer headers hold the masks in their own fields; behind the 40-byte one they lie before
    // the colour table. An 8-bit picture with that header and a full table gives 40 + 256 * 4 =
    // 1064 bytes.
    const bool separateMasks = layout.compression == DibCompression::BitFields && *headerSize == 40;
    layout.headerBytes =
        *headerSize + (separateMasks ? kBitFieldMasksSize : 0) + tableEntries * entryBytes;
    if (Status inside = dib.require(0, layout.headerBytes, "colour table"); !inside)
        return inside.error();
    return layout;
}

Status checkDibPixels(const DibLayout& layout, const ByteReader& pixels, std::int64_t rows) {
    // A 10-pixel row at 24 bits has 240 bits, padded to 32 bytes. `rows` may be less than the
    // height when only a band is stored.
    if (!layout.runLength())
        return pixels.require(0, layout.rowBytes() * static_cast<std::uint64_t>(rows), "pixels");
    // Encoded rows have no fixed length, so `rows` plays no part here and imageSize bounds the
    // stream.
    const auto stream = pixels.part(0, layout.imageSize, "run-length data");
    if (!stream) return stream.error();
    const auto claimed = static_cast<std::uint64_t>(layout.width * layout.height);
    // For 1000 x 1000 pixels, a stream under 7812 bytes is refused before any of it is walked.
    if (claimed / kMaxRunLengthPixelsPerByte > stream->size())
        return pixels.refuse(0, "run-length data", "too short for the picture's size");
    return checkRunLength(layout, *stream);
}

}  // namespace picture
