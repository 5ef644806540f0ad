/*
 * Checks a bitmap file's headers and the extent of its pixels without converting any. Both entry
 * points share readHeaders, which reads through the reader it is given but measures the pixel
 * offset against a separate file size, so the reader may hold just the head of the file.
 * checkBitmapFile then has the pixel bytes checked, while checkBitmapHead settles uncompressed
 * pixels by arithmetic.
 */
#include "picture/bitmap_file.h"

#include <string>

namespace picture {
namespace {

constexpr const char* kType = "bitmap";
constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"

// The file header and the bitmap header, read from `file`, the pixels' offset checked
// against a file of `fileSize` bytes.
glimmer::Result<BitmapFileLayout> readHeaders(const glimmer::ByteReader& file,
                                              std::uint64_t fileSize) {
    const auto signature = file.u16At(0, "file header");
    const auto pixelOffset = file.u32At(10, "file header");
    if (auto failed = glimmer::firstError(signature, pixelOffset)) return *failed;
    if (*signature != kBitmapSignature) return file.refuse(0, "file header", "not a bitmap file");
    BitmapFileLayout layout;
    layout.pixelOffset = *pixelOffset;
    const auto dib = file.from(kBitmapFileHeaderSize, "bitmap header");
    if (!dib) return dib.error();
    auto header = readDibHeader(*dib);
    if (!header) return header.error();
    layout.dib = *header;
    // Pixels may not overlap the headers: 40 header bytes without a colour table need an offset of
    // at least 54. An offset equal to the file size still passes here.
    if (layout.pixelOffset < kBitmapFileHeaderSize + layout.dib.headerBytes ||
        layout.pixelOffset > fileSize) {
        return file.refuse(
            10, "file header",
            "pixel offset " + std::to_string(layout.pixelOffset) + " outside the file");
    }
    return layout;
}

}  // namespace

glimmer::Result<BitmapFileLayout> checkBitmapFile(FileBytes bytes) {
    const glimmer::ByteReader file = pictureReader(bytes, kType);
    auto layout = readHeaders(file, file.size());
    if (!layout) return layout.error();
    const auto pixels = file.from(layout->pixelOffset, "pixels");
    if (!pixels) return pixels.error();
    if (glimmer::Status sound = checkDibPixels(layout->dib, *pixels, layout->dib.height); !sound)
        return sound.error();
    return layout;
}

glimmer::Result<BitmapFileLayout> checkBitmapHead(FileBytes head, std::uint64_t fileSize) {
    const glimmer::ByteReader file = pictureReader(head, kType);
    auto layout = readHeaders(file, fileSize);
    if (!layout) return layout.error();
    // Run-length rows have no fixed length, so their size cannot be computed from the header.
    if (layout->dib.runLength())
        return file.refuse(layout->pixelOffset, "run-length data", "walked in the whole file only");
    // Uncompressed rows need only be in the file.
    const std::uint64_t pixelBytes =
        layout->dib.rowBytes() * static_cast<std::uint64_t>(layout->dib.height);
    // readHeaders kept the offset within fileSize, so the subtraction cannot wrap. Ten pixels at
    // 24 bits take 32 bytes a row; five rows at offset 54 need a file of 214 bytes.
    if (pixelBytes > fileSize - layout->pixelOffset)
        return file.refuse(layout->pixelOffset, "pixels", "the file ends before them");
    return layout;
}

}  // namespace picture
