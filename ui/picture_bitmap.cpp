// Windows bitmaps: the headers are checked here against the file, then GDI converts the
// pixels (any depth, palettes, bit fields, run-length coding) into our 32-bit bitmap.
#include <cstring>
#include <vector>

#include "ui/picture_decoders.h"

namespace ui {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;

template <typename T>
T readAt(FileBytes file, std::size_t offset) {
    T value{};
    if (offset > file.size() || file.size() - offset < sizeof(T)) {
        throw PictureError("bitmap: file too short");
    }
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows stored top-down
    int bitCount = 0;
    DWORD compression = BI_RGB;
    std::size_t headerBytes = 0;  // the info header with its masks and colour table
    DWORD imageSize = 0;
};

std::size_t colourTableEntries(int bitCount, DWORD clrUsed) {
    if (clrUsed != 0) return clrUsed;
    return bitCount <= 8 ? std::size_t{1} << bitCount : 0;
}

BitmapLayout readLayout(FileBytes file) {
    const auto headerSize = readAt<DWORD>(file, kFileHeaderSize);
    BitmapLayout layout;
    if (headerSize == kCoreHeaderSize) {
        const auto core = readAt<BITMAPCOREHEADER>(file, kFileHeaderSize);
        layout.width = core.bcWidth;
        layout.height = core.bcHeight;
        layout.bitCount = core.bcBitCount;
        layout.headerBytes = headerSize + colourTableEntries(core.bcBitCount, 0) * 3;
        return layout;
    }
    if (headerSize < sizeof(BITMAPINFOHEADER)) throw PictureError("bitmap: unknown header");
    const auto info = readAt<BITMAPINFOHEADER>(file, kFileHeaderSize);
    if (info.biPlanes != 1) throw PictureError("bitmap: damaged header");
    layout.width = info.biWidth;
    layout.height = info.biHeight;
    layout.bitCount = info.biBitCount;
    layout.compression = info.biCompression;
    layout.imageSize = info.biSizeImage;
    const bool separateMasks =
        info.biCompression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER);
    if (info.biClrUsed > 65536) throw PictureError("bitmap: damaged colour table");
    layout.headerBytes = headerSize + (separateMasks ? 12 : 0) +
                         colourTableEntries(info.biBitCount, info.biClrUsed) * 4;
    return layout;
}

void checkPixelData(const BitmapLayout& layout, std::size_t available) {
    const bool rle8 = layout.compression == BI_RLE8 && layout.bitCount == 8;
    const bool rle4 = layout.compression == BI_RLE4 && layout.bitCount == 4;
    if (rle8 || rle4) {
        if (layout.height < 0 || layout.imageSize == 0 || layout.imageSize > available) {
            throw PictureError("bitmap: damaged run-length data");
        }
        return;
    }
    const bool plain = layout.compression == BI_RGB &&
                       (layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8 ||
                        layout.bitCount == 16 || layout.bitCount == 24 || layout.bitCount == 32);
    const bool masked =
        layout.compression == BI_BITFIELDS && (layout.bitCount == 16 || layout.bitCount == 32);
    if (!plain && !masked) throw PictureError("bitmap: unsupported pixel format");
    const std::int64_t stride = (layout.width * layout.bitCount + 31) / 32 * 4;
    const std::int64_t rows = layout.height < 0 ? -layout.height : layout.height;
    if (static_cast<std::uint64_t>(stride * rows) > available) {
        throw PictureError("bitmap: pixel data cut short");
    }
}

}  // namespace

Picture decodeBitmap(FileBytes file) {
    const auto fileHeader = readAt<BITMAPFILEHEADER>(file, 0);
    if (fileHeader.bfType != 0x4D42) throw PictureError("bitmap: not a bitmap file");
    const BitmapLayout layout = readLayout(file);
    checkPictureSize("bitmap", layout.width, layout.height < 0 ? -layout.height : layout.height);
    if (kFileHeaderSize + layout.headerBytes > file.size() || fileHeader.bfOffBits > file.size() ||
        fileHeader.bfOffBits < kFileHeaderSize + layout.headerBytes) {
        throw PictureError("bitmap: damaged header");
    }
    checkPixelData(layout, file.size() - fileHeader.bfOffBits);

    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height < 0 ? -layout.height : layout.height);
    Dib raster(width, height);
    if (!raster) throw PictureError("bitmap: out of memory for the picture");
    // A copy, so that GDI reads the header aligned.
    std::vector<std::uint32_t> header((layout.headerBytes + 3) / 4);
    std::memcpy(header.data(), file.data() + kFileHeaderSize, layout.headerBytes);
    HBITMAP target = static_cast<HBITMAP>(::GetCurrentObject(raster.dc(), OBJ_BITMAP));
    if (::SetDIBits(raster.dc(), target, 0, static_cast<UINT>(height),
                    file.data() + fileHeader.bfOffBits,
                    reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS) == 0) {
        throw PictureError("bitmap: pixel data cannot be converted");
    }
    ::GdiFlush();
    for (std::uint32_t& pixel : raster.pixels()) pixel |= 0xFF000000u;  // no alpha in bitmaps
    return Picture(std::move(raster));
}

}  // namespace ui
