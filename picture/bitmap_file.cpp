/*
 * Checks a bitmap file from front to back, signature, pixel offset, bitmap header, then pixels,
 * and returns where the pixels start and how they are laid out. Each step relies on the one
 * before, and the first failure is returned.
 */
#include "picture/bitmap_file.h"

#include <string>

namespace picture {
namespace {

constexpr const char* kType = "bitmap";
constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"

}  // namespace

glimmer::Result<BitmapFileLayout> checkBitmapFile(FileBytes bytes) {
    const glimmer::ByteReader file = pictureReader(bytes, kType);
    const auto signature = file.u16At(0, "file header");
    const auto pixelOffset = file.u32At(10, "file header");
    // Both reads are tested together here; neither value may be used before this.
    if (auto failed = glimmer::firstError(signature, pixelOffset)) return *failed;
    if (*signature != kBitmapSignature) return file.refuse(0, "file header", "not a bitmap file");
    BitmapFileLayout layout;
    layout.pixelOffset = *pixelOffset;
    const auto dib = file.from(kBitmapFileHeaderSize, "bitmap header");
    if (!dib) return dib.error();
    auto header = readDibHeader(*dib);
    if (!header) return header.error();
    layout.dib = *header;
    // Pixels may not overlap the headers. An offset equal to the file size passes this test, which
    // leaves no pixel bytes.
    if (layout.pixelOffset < kBitmapFileHeaderSize + layout.dib.headerBytes ||
        layout.pixelOffset > file.size()) {
        return file.refuse(
            10, "file header",
            "pixel offset " + std::to_string(layout.pixelOffset) + " outside the file");
    }
    const auto pixels = file.from(layout.pixelOffset, "pixels");
    if (!pixels) return pixels.error();
    if (glimmer::Status sound = checkDibPixels(layout.dib, *pixels, layout.dib.height); !sound)
        return sound.error();
    return layout;
}

}  // namespace picture
