#include "picture/bitmap_file.h"

namespace picture {
namespace {

constexpr const char* kType = "bitmap";
constexpr std::uint16_t kBitmapSignature = 0x4D42;  // "BM"

}  // namespace

BitmapFileLayout checkBitmapFile(FileBytes file) {
    if (u16At(file, 0, kType, "file header") != kBitmapSignature) {
        refusePicture(kType, "not a bitmap file");
    }
    BitmapFileLayout layout;
    layout.pixelOffset = u32At(file, 10, kType, "file header");
    layout.dib = readDibHeader(file.subspan(kBitmapFileHeaderSize), kType);
    if (layout.pixelOffset < kBitmapFileHeaderSize + layout.dib.headerBytes ||
        layout.pixelOffset > file.size()) {
        refusePicture(kType,
                      "pixel offset " + std::to_string(layout.pixelOffset) + " outside the file");
    }
    checkDibPixels(layout.dib, file.subspan(static_cast<std::size_t>(layout.pixelOffset)),
                   layout.dib.height, kType);
    return layout;
}

}  // namespace picture
