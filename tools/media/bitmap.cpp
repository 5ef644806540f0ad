// Bitmap files and icons: both store a BITMAPINFOHEADER and bottom-up rows.
#include "tools/media/pictures.h"

namespace media {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes.
std::uint32_t rowBytes(int width, int bitsPerPixel) {
    return (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) /
           32 * 4;
}

// `height` is the rows that follow: twice the icon's height inside an icon file, for
// the colour rows and the mask rows.
void putInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize) {
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(width));
    // A positive height declares the rows bottom-up, the order in which putRows and putMask write
    // them.
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);  // planes
    put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    put32(out, 0);  // BI_RGB
    put32(out, imageSize);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);  // no palette
    put32(out, 0);
}

// Expects 24 or 32 bits per pixel: blue, green and red are written for both, and alpha as a fourth
// byte for 32 only.
void putRows(Bytes& out, const Canvas& c, int bitsPerPixel) {
    // At 24 bits, 3 pixels fill 9 of the row's 12 bytes and 3 zeros follow; at 32 bits the padding
    // is 0.
    const std::size_t padding = rowBytes(c.width(), bitsPerPixel) - c.width() * bitsPerPixel / 8;
    for (int y = c.height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.width(); ++x) {
            const Rgb p = c.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r});
            if (bitsPerPixel == 32) out.push_back(c.alphaAt(x, y));
        }
        out.resize(out.size() + padding, 0);
    }
}

// 1 = transparent, most significant bit on the left.
void putMask(Bytes& out, const Canvas& c) {
    const std::size_t stride = rowBytes(c.width(), 1);
    for (int y = c.height() - 1; y >= 0; --y) {
        const std::size_t row = out.size();
        out.resize(row + stride, 0);
        // Only alpha 0 sets a mask bit; partial alpha counts as visible here. Pixel 10 is bit 0x20
        // of the row's byte 1.
        for (int x = 0; x < c.width(); ++x)
            if (c.alphaAt(x, y) == 0) out[row + x / 8] |= static_cast<std::uint8_t>(0x80 >> x % 8);
    }
}

}  // namespace

Bytes encode(const Bmp& picture) {
    const Canvas& c = picture.canvas;
    const std::uint32_t imageSize = rowBytes(c.width(), picture.bitsPerPixel) * c.height();
    Bytes out;
    putTag(out, "BM");
    // The size is stated before any pixel is written, so putRows must add exactly imageSize bytes.
    put32(out, kFileHeaderSize + kInfoHeaderSize + imageSize);
    put32(out, 0);
    put32(out, kFileHeaderSize + kInfoHeaderSize);
    putInfoHeader(out, c.width(), c.height(), picture.bitsPerPixel, imageSize);
    putRows(out, c, picture.bitsPerPixel);
    return out;
}

Bytes encode(const Ico& picture) {
    const Canvas& c = picture.canvas;
    // Colour rows plus one-bit mask rows: 16 by 16 pixels take (64 + 4) * 16 = 1088 bytes.
    const std::uint32_t imageSize = (rowBytes(c.width(), 32) + rowBytes(c.width(), 1)) * c.height();
    constexpr std::uint32_t kDirectorySize = 6 + 16;
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, 1);  // one image
    // The size fields are one byte each, and the format reads 0 as 256, so sides must be 1 to 256.
    put8(out, c.width() == 256 ? 0 : c.width());
    put8(out, c.height() == 256 ? 0 : c.height());
    put8(out, 0);  // no palette
    put8(out, 0);
    put16(out, 1);  // planes
    put16(out, 32);
    put32(out, kInfoHeaderSize + imageSize);
    // The image's offset: it starts right after the 22 bytes of the file's header and single
    // directory entry.
    put32(out, kDirectorySize);
    putInfoHeader(out, c.width(), c.height() * 2, 32, imageSize);
    putRows(out, c, 32);
    putMask(out, c);
    return out;
}

}  // namespace media
