// Windows metafiles (placeable or not) and enhanced metafiles. Every record is walked
// and checked before GDI sees one; both kinds end up as an enhanced metafile played into
// the picture's frame, so one path draws them.
#include "picture/enhanced_metafile.h"
#include "picture/picture_size.h"
#include "picture/windows_metafile.h"
#include "ui/picture.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

constexpr int kHimetricPerInch = 2540;
constexpr const char* kType = "metafile";

struct ScreenResolution {
    int x = 96;
    int y = 96;
};

ScreenResolution screenResolution() {
    WindowDC screen(nullptr);
    return {::GetDeviceCaps(screen.get(), LOGPIXELSX), ::GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

// The frame as GDI read it from the header at the start of the metafile.
glimmer::Result<picture::Size> frameSize(const ENHMETAHEADER& header) {
    const ScreenResolution dpi = screenResolution();
    const std::int64_t width = std::int64_t{header.rclFrame.right} - header.rclFrame.left;
    const std::int64_t height = std::int64_t{header.rclFrame.bottom} - header.rclFrame.top;
    const std::int64_t pixelsWide = (width * dpi.x + kHimetricPerInch / 2) / kHimetricPerInch;
    const std::int64_t pixelsHigh = (height * dpi.y + kHimetricPerInch / 2) / kHimetricPerInch;
    if (glimmer::Status size = picture::checkPictureSize(
            pixelsWide, pixelsHigh, picture::pictureReader({}, kType), 0, "frame");
        !size)
        return size.error();
    return picture::Size{static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)};
}

glimmer::Result<Picture> fromEnhanced(OwnedEnhMetaFile metafile) {
    if (!metafile) return picture::refusePicture(kType, 0, "records", "damaged data");
    ENHMETAHEADER header{};
    if (::GetEnhMetaFileHeader(metafile.get(), sizeof(header), &header) == 0)
        return picture::refusePicture(kType, 0, "header", "damaged header");
    const auto size = frameSize(header);
    if (!size) return size.error();
    return Picture(std::move(metafile), *size);
}

}  // namespace

glimmer::Result<Picture> decodeEnhancedMetafile(picture::FileBytes file) {
    const auto layout = picture::checkEnhancedMetafile(file);
    if (!layout) return layout.error();
    return fromEnhanced(OwnedEnhMetaFile(
        ::SetEnhMetaFileBits(static_cast<UINT>(layout->metafile.size()), layout->metafile.data())));
}

glimmer::Result<Picture> decodeWindowsMetafile(picture::FileBytes file) {
    const auto checked = picture::checkWindowsMetafile(file);
    if (!checked) return checked.error();
    const picture::WindowsMetafileLayout& layout = *checked;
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
