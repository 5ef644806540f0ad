// Windows metafiles (placeable or not) and enhanced metafiles. Every record is walked
// and checked before GDI sees one; both kinds end up as an enhanced metafile played into
// the picture's frame, so one path draws them.
#include "picture/enhanced_metafile.h"
#include "picture/windows_metafile.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

constexpr int kHimetricPerInch = 2540;

struct ScreenResolution {
    int x = 96;
    int y = 96;
};

ScreenResolution screenResolution() {
    WindowDC screen(nullptr);
    return {::GetDeviceCaps(screen.get(), LOGPIXELSX), ::GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

picture::Size frameSize(const ENHMETAHEADER& header) {
    const ScreenResolution dpi = screenResolution();
    const std::int64_t width = std::int64_t{header.rclFrame.right} - header.rclFrame.left;
    const std::int64_t height = std::int64_t{header.rclFrame.bottom} - header.rclFrame.top;
    const std::int64_t pixelsWide = (width * dpi.x + kHimetricPerInch / 2) / kHimetricPerInch;
    const std::int64_t pixelsHigh = (height * dpi.y + kHimetricPerInch / 2) / kHimetricPerInch;
    picture::checkPictureSize("metafile", pixelsWide, pixelsHigh);
    return {static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)};
}

Picture fromEnhanced(OwnedEnhMetaFile metafile) {
    if (!metafile) throw picture::PictureError("metafile: damaged data");
    ENHMETAHEADER header{};
    if (::GetEnhMetaFileHeader(metafile.get(), sizeof(header), &header) == 0) {
        throw picture::PictureError("metafile: damaged header");
    }
    const picture::Size size = frameSize(header);
    return Picture(std::move(metafile), size);
}

}  // namespace

Picture decodeEnhancedMetafile(picture::FileBytes file) {
    const picture::EnhancedMetafileLayout layout = picture::checkEnhancedMetafile(file);
    return fromEnhanced(OwnedEnhMetaFile(
        ::SetEnhMetaFileBits(static_cast<UINT>(layout.metafile.size()), layout.metafile.data())));
}

Picture decodeWindowsMetafile(picture::FileBytes file) {
    const picture::WindowsMetafileLayout layout = picture::checkWindowsMetafile(file);
    // A placeable header gives the frame; without one a unit is a pixel.
    METAFILEPICT picture{MM_TEXT, 0, 0, nullptr};
    if (layout.frame) {
        picture.mm = MM_ANISOTROPIC;
        picture.xExt =
            static_cast<LONG>(layout.frame->width * kHimetricPerInch / layout.frame->unitsPerInch);
        picture.yExt =
            static_cast<LONG>(layout.frame->height * kHimetricPerInch / layout.frame->unitsPerInch);
    }
    WindowDC screen(nullptr);
    return fromEnhanced(
        OwnedEnhMetaFile(::SetWinMetaFileBits(static_cast<UINT>(layout.metafile.size()),
                                              layout.metafile.data(), screen.get(), &picture)));
}

}  // namespace ui
