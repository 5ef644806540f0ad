#include "picture/icon_file.h"

#include <algorithm>

#include "picture/dib_header.h"

namespace picture {
namespace {

constexpr const char* kType = "icon";
constexpr std::uint64_t kDirectorySize = 6;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::int64_t kMaxIconSide = 256;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

int side(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

bool isPng(FileBytes image) {
    return image.size() >= sizeof(kPngSignature) &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), image.begin());
}

// The PNG's own header: its size is what the system decodes, whatever the entry says.
void checkPngImage(FileBytes image) {
    const FileBytes header = bytesAt(image, 8, 25, kType, "PNG header");
    if (header[4] != 'I' || header[5] != 'H' || header[6] != 'D' || header[7] != 'R') {
        refusePicture(kType, "PNG image without its header");
    }
    const auto bigEndian = [&](std::size_t at) {
        return std::uint64_t{header[at]} << 24 | std::uint64_t{header[at + 1]} << 16 |
               std::uint64_t{header[at + 2]} << 8 | header[at + 3];
    };
    const std::uint64_t width = bigEndian(8);
    const std::uint64_t height = bigEndian(12);
    if (width == 0 || height == 0 || width > kMaxIconSide || height > kMaxIconSide) {
        refusePicture(kType, "PNG image of unsupported size");
    }
}

// A bitmap image holds its colour rows and then a one-bit mask of the same height; its
// header counts both in its height.
void checkBitmapImage(FileBytes image) {
    const DibLayout dib = readDibHeader(image, kType);
    if (dib.compression != DibCompression::Plain || dib.topDown || dib.width > kMaxIconSide ||
        dib.height % 2 != 0 || dib.height / 2 > kMaxIconSide) {
        refusePicture(kType, "unsupported image header");
    }
    const std::int64_t rows = dib.height / 2;
    DibLayout mask = dib;
    mask.bitCount = 1;
    const std::uint64_t colourBytes = dib.rowBytes() * static_cast<std::uint64_t>(rows);
    const std::uint64_t maskBytes = mask.rowBytes() * static_cast<std::uint64_t>(rows);
    requireInside(image, dib.headerBytes, colourBytes + maskBytes, kType, "image pixels");
}

}  // namespace

IconImage checkIconFile(FileBytes file) {
    if (u16At(file, 0, kType, "directory") != 0 || u16At(file, 2, kType, "directory") != 1) {
        refusePicture(kType, "not an icon file");
    }
    const std::uint16_t count = u16At(file, 4, kType, "directory");
    if (count == 0) refusePicture(kType, "no image in the directory");
    requireInside(file, kDirectorySize, kEntrySize * count, kType, "directory");
    IconImage first;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint64_t entry = kDirectorySize + kEntrySize * i;
        IconImage image;
        image.width = side(u8At(file, entry, kType, "directory entry"));
        image.height = side(u8At(file, entry + 1, kType, "directory entry"));
        image.size = u32At(file, entry + 8, kType, "directory entry");
        image.offset = u32At(file, entry + 12, kType, "directory entry");
        if (image.size == 0) refusePicture(kType, "empty image in the directory");
        const FileBytes bytes = bytesAt(file, image.offset, image.size, kType, "image");
        if (isPng(bytes)) {
            checkPngImage(bytes);
        } else {
            checkBitmapImage(bytes);
        }
        if (i == 0) first = image;
    }
    return first;
}

}  // namespace picture
