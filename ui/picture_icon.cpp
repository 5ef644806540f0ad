// Icons: the first image of the icon file, at its own size.
#include <cstring>
#include <vector>

#include "ui/picture_decoders.h"

namespace ui {
namespace {

#pragma pack(push, 1)
struct IconDirectory {
    WORD reserved;
    WORD type;  // 1 for icons
    WORD count;
};
struct IconDirectoryEntry {
    BYTE width;  // 0 means 256
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInImage;
    DWORD imageOffset;
};
#pragma pack(pop)

constexpr DWORD kIconFormatVersion = 0x00030000;

int side(BYTE stored) { return stored == 0 ? 256 : stored; }

}  // namespace

Picture decodeIcon(FileBytes file) {
    IconDirectory directory{};
    IconDirectoryEntry entry{};
    if (file.size() < sizeof(directory) + sizeof(entry)) throw PictureError("icon: file too short");
    std::memcpy(&directory, file.data(), sizeof(directory));
    std::memcpy(&entry, file.data() + sizeof(directory), sizeof(entry));
    if (directory.reserved != 0 || directory.type != 1 || directory.count == 0) {
        throw PictureError("icon: not an icon file");
    }
    if (entry.imageOffset > file.size() || entry.bytesInImage == 0 ||
        entry.bytesInImage > file.size() - entry.imageOffset) {
        throw PictureError("icon: image outside the file");
    }
    const Size size{side(entry.width), side(entry.height)};
    // The system reads the image's own header; it expects a writable copy of its bytes.
    std::vector<BYTE> image(file.begin() + entry.imageOffset,
                            file.begin() + entry.imageOffset + entry.bytesInImage);
    OwnedIcon icon(::CreateIconFromResourceEx(image.data(), entry.bytesInImage, TRUE,
                                              kIconFormatVersion, size.width, size.height,
                                              LR_DEFAULTCOLOR));
    if (!icon) throw PictureError("icon: damaged image");
    return Picture(std::move(icon), size);
}

}  // namespace ui
