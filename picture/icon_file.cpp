/*
 * Checks an icon file from the outside in: the directory header, the room for its entries, then
 * each entry's byte range and the image inside it. The image's first bytes, not the entry, decide
 * whether it is checked as PNG or as a bitmap. The first entry is returned only after all of them
 * have passed.
 */
#include "picture/icon_file.h"

#include <algorithm>

#include "picture/dib_header.h"

namespace picture {
namespace {

using glimmer::ByteReader;
using glimmer::Status;

constexpr const char* kType = "icon";
constexpr std::uint64_t kDirectorySize = 6;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::int64_t kMaxIconSide = 256;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A byte cannot hold 256, so the format stores that side as 0.
int side(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

bool isPng(FileBytes image) {
    // The length is tested first, so the comparison never reads past a short image.
    return image.size() >= sizeof(kPngSignature) &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), image.begin());
}

// The PNG's own header: its size is what the system decodes, whatever the entry says.
Status checkPngImage(const ByteReader& image) {
    // After the 8-byte signature come the chunk's length, type, 13 data bytes and checksum: 25
    // bytes, which keeps the indices below in range.
    const auto header = image.part(8, 25, "PNG header");
    if (!header) return header.error();
    const FileBytes bytes = header->bytes();
    if (bytes[4] != 'I' || bytes[5] != 'H' || bytes[6] != 'D' || bytes[7] != 'R')
        return header->refuse(0, "PNG header", "PNG image without its header");
    // PNG stores numbers with the highest byte first: 0, 0, 1, 0 is 256.
    const auto bigEndian = [&](std::size_t at) {
        return std::uint64_t{bytes[at]} << 24 | std::uint64_t{bytes[at + 1]} << 16 |
               std::uint64_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    const std::uint64_t width = bigEndian(8);
    const std::uint64_t height = bigEndian(12);
    if (width == 0 || height == 0 || width > kMaxIconSide || height > kMaxIconSide)
        return header->refuse(8, "PNG header", "PNG image of unsupported size");
    return {};
}

// A bitmap image holds its colour rows and then a one-bit mask of the same height; its
// header counts both in its height.
Status checkBitmapImage(const ByteReader& image) {
    const auto dib = readDibHeader(image);
    if (!dib) return dib.error();
    // A picture 32 rows high states 64 here, so an odd height cannot be split into colour rows and
    // mask.
    if (dib->compression != DibCompression::Plain || dib->topDown || dib->width > kMaxIconSide ||
        dib->height % 2 != 0 || dib->height / 2 > kMaxIconSide) {
        return image.refuse(0, "bitmap header", "unsupported image header");
    }
    const std::int64_t rows = dib->height / 2;
    // The copy differs only in its bit count, so rowBytes gives the length of a mask row of the
    // same width.
    DibLayout mask = *dib;
    mask.bitCount = 1;
    const std::uint64_t colourBytes = dib->rowBytes() * static_cast<std::uint64_t>(rows);
    const std::uint64_t maskBytes = mask.rowBytes() * static_cast<std::uint64_t>(rows);
    // At 32 x 32 with 32 bits a pixel this asks for 4096 colour bytes and 128 mask bytes after the
    // headers.
    return image.require(dib->headerBytes, colourBytes + maskBytes, "image pixels");
}

}  // namespace

glimmer::Result<IconImage> checkIconFile(FileBytes bytes) {
    const ByteReader file = pictureReader(bytes, kType);
    const auto reserved = file.u16At(0, "directory");
    const auto type = file.u16At(2, "directory");
    const auto count = file.u16At(4, "directory");
    if (auto failed = glimmer::firstError(reserved, type, count)) return *failed;
    // Type 1 marks icons; cursors share the layout with type 2.
    if (*reserved != 0 || *type != 1) return file.refuse(0, "directory", "not an icon file");
    if (*count == 0) return file.refuse(4, "directory", "no image in the directory");
    // Two entries need 32 bytes after the first 6. Checking them together refuses a cut-off
    // directory before any image is looked at.
    if (Status inside = file.require(kDirectorySize, kEntrySize * *count, "directory"); !inside)
        return inside.error();
    IconImage first;
    for (std::uint16_t i = 0; i < *count; ++i) {
        const std::uint64_t entry = kDirectorySize + kEntrySize * i;
        const auto width = file.u8At(entry, "directory entry");
        const auto height = file.u8At(entry + 1, "directory entry");
        const auto size = file.u32At(entry + 8, "directory entry");
        const auto offset = file.u32At(entry + 12, "directory entry");
        if (auto failed = glimmer::firstError(width, height, size, offset)) return *failed;
        IconImage image{*offset, *size, side(*width), side(*height)};
        if (image.size == 0) return file.refuse(entry, "directory entry", "empty image");
        const auto imageBytes = file.part(image.offset, image.size, "image");
        if (!imageBytes) return imageBytes.error();
        const Status sound =
            isPng(imageBytes->bytes()) ? checkPngImage(*imageBytes) : checkBitmapImage(*imageBytes);
        if (!sound) return sound.error();
        // The loop goes on after this, so a bad later entry still refuses the file.
        if (i == 0) first = image;
    }
    return first;
}

}  // namespace picture
