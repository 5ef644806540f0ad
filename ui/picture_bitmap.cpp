// Windows bitmaps: the headers and pixels are checked against the file first, then GDI
// converts the pixels (any depth, palettes, bit fields, run-length coding) into our
// 32-bit bitmap.
#include <cstring>
#include <vector>

#include "picture/bitmap_file.h"
#include "ui/picture.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

constexpr const char* kType = "bitmap";

}  // namespace

glimmer::Result<Picture> decodeBitmap(picture::FileBytes file) {
    const auto checked = picture::checkBitmapFile(file);
    if (!checked) return checked.error();
    const picture::BitmapFileLayout& layout = *checked;
    const int width = static_cast<int>(layout.dib.width);
    const int height = static_cast<int>(layout.dib.height);
    Dib raster(width, height);
    if (!raster)
        return picture::refusePicture(kType, picture::kBitmapFileHeaderSize, "bitmap header",
                                      "out of memory for the picture");
    // A copy, so that GDI reads the header aligned.
    std::vector<std::uint32_t> header((layout.dib.headerBytes + 3) / 4);
    std::memcpy(header.data(), file.data() + picture::kBitmapFileHeaderSize,
                layout.dib.headerBytes);
    HBITMAP target = static_cast<HBITMAP>(::GetCurrentObject(raster.dc(), OBJ_BITMAP));
    if (::SetDIBits(raster.dc(), target, 0, static_cast<UINT>(height),
                    file.data() + layout.pixelOffset,
                    reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS) == 0) {
        return picture::refusePicture(kType, layout.pixelOffset, "pixels",
                                      "pixel data cannot be converted");
    }
    ::GdiFlush();
    for (std::uint32_t& pixel : raster.pixels()) pixel |= 0xFF000000u;  // no alpha in bitmaps
    return Picture(std::move(raster));
}

}  // namespace ui
