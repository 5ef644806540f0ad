// Icons: the first image of the icon file, at its own size.
#include <vector>

#include "picture/icon_file.h"
#include "ui/picture.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

constexpr DWORD kIconFormatVersion = 0x00030000;

}  // namespace

glimmer::Result<Picture> decodeIcon(picture::FileBytes file) {
    const auto checked = picture::checkIconFile(file);
    if (!checked) return checked.error();
    const picture::IconImage& entry = *checked;
    const picture::Size size{entry.width, entry.height};
    // The system reads the image's own header; it expects a writable copy of its bytes.
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(entry.offset);
    std::vector<BYTE> image(first, first + static_cast<std::ptrdiff_t>(entry.size));
    OwnedIcon icon(::CreateIconFromResourceEx(image.data(), static_cast<DWORD>(image.size()), TRUE,
                                              kIconFormatVersion, size.width, size.height,
                                              LR_DEFAULTCOLOR));
    if (!icon) return picture::refusePicture("icon", entry.offset, "image", "damaged image");
    return Picture(std::move(icon), size);
}

}  // namespace ui
