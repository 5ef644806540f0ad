// Windows metafiles (placeable or not) and enhanced metafiles. Both end up as an
// enhanced metafile played into the picture's frame, so one path draws them.
#include <cstring>
#include <string>

#include "ui/picture_decoders.h"

namespace ui {
namespace {

#pragma pack(push, 1)
struct PlaceableHeader {
    DWORD key;
    WORD handle;
    SHORT left, top, right, bottom;
    WORD unitsPerInch;
    DWORD reserved;
    WORD checksum;
};
struct WindowsMetafileHeader {
    WORD type;        // 1 in memory, 2 on disk
    WORD headerSize;  // in 16-bit words: 9
    WORD version;
    DWORD sizeInWords;
    WORD objectCount;
    DWORD largestRecord;
    WORD parameterCount;
};
#pragma pack(pop)

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr int kHimetricPerInch = 2540;

struct ScreenResolution {
    int x = 96;
    int y = 96;
};

ScreenResolution screenResolution() {
    WindowDC screen(nullptr);
    return {::GetDeviceCaps(screen.get(), LOGPIXELSX), ::GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

Size frameSize(const ENHMETAHEADER& header) {
    const ScreenResolution dpi = screenResolution();
    const std::int64_t width = header.rclFrame.right - header.rclFrame.left;
    const std::int64_t height = header.rclFrame.bottom - header.rclFrame.top;
    const std::int64_t pixelsWide = (width * dpi.x + kHimetricPerInch / 2) / kHimetricPerInch;
    const std::int64_t pixelsHigh = (height * dpi.y + kHimetricPerInch / 2) / kHimetricPerInch;
    checkPictureSize("metafile", pixelsWide, pixelsHigh);
    return {static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)};
}

Picture fromEnhanced(OwnedEnhMetaFile metafile) {
    if (!metafile) throw PictureError("metafile: damaged data");
    ENHMETAHEADER header{};
    if (::GetEnhMetaFileHeader(metafile.get(), sizeof(header), &header) == 0) {
        throw PictureError("metafile: damaged header");
    }
    const Size size = frameSize(header);
    return Picture(std::move(metafile), size);
}

}  // namespace

Picture decodeEnhancedMetafile(FileBytes file) {
    ENHMETAHEADER header{};
    if (file.size() < offsetof(ENHMETAHEADER, cbPixelFormat)) {
        throw PictureError("enhanced metafile: file too short");
    }
    std::memcpy(&header, file.data(), std::min(file.size(), sizeof(header)));
    if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE ||
        header.nBytes > file.size() || header.nBytes < header.nSize) {
        throw PictureError("enhanced metafile: damaged header");
    }
    return fromEnhanced(OwnedEnhMetaFile(::SetEnhMetaFileBits(header.nBytes, file.data())));
}

Picture decodeWindowsMetafile(FileBytes file) {
    PlaceableHeader placeable{};
    const bool isPlaceable =
        file.size() >= sizeof(placeable) &&
        (std::memcpy(&placeable, file.data(), sizeof(placeable)), placeable.key == kPlaceableKey);
    const FileBytes records = isPlaceable ? file.subspan(sizeof(placeable)) : file;
    WindowsMetafileHeader header{};
    if (records.size() < sizeof(header)) throw PictureError("metafile: file too short");
    std::memcpy(&header, records.data(), sizeof(header));
    if ((header.type != 1 && header.type != 2) || header.headerSize != 9 ||
        std::uint64_t{header.sizeInWords} * 2 > records.size()) {
        throw PictureError("metafile: damaged header");
    }
    // A placeable header gives the frame; without one a unit is a pixel.
    METAFILEPICT picture{MM_TEXT, 0, 0, nullptr};
    if (isPlaceable) {
        if (placeable.unitsPerInch == 0 || placeable.right <= placeable.left ||
            placeable.bottom <= placeable.top) {
            throw PictureError("metafile: damaged header");
        }
        picture.mm = MM_ANISOTROPIC;
        picture.xExt =
            (placeable.right - placeable.left) * kHimetricPerInch / placeable.unitsPerInch;
        picture.yExt =
            (placeable.bottom - placeable.top) * kHimetricPerInch / placeable.unitsPerInch;
    }
    WindowDC screen(nullptr);
    return fromEnhanced(OwnedEnhMetaFile(
        ::SetWinMetaFileBits(header.sizeInWords * 2, records.data(), screen.get(), &picture)));
}

}  // namespace ui
