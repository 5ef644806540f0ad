#include "authoring/picture_facts.h"

#include "picture/bitmap_file.h"
#include "picture/enhanced_metafile.h"
#include "picture/gif_file.h"
#include "picture/icon_file.h"
#include "picture/jpeg_reader.h"
#include "picture/windows_metafile.h"

namespace authoring {
namespace {

// Each reader's layout, or its refusal, as facts.
template <class Layout, class SizeFn>
glimmer::Result<PictureFacts> factsOf(const glimmer::Result<Layout>& layout, const char* type,
                                      SizeFn size) {
    if (!layout) return layout.error();
    return PictureFacts{type, size(*layout)};
}

}  // namespace

glimmer::Result<PictureFacts> pictureFacts(glimmer::PictureType type, picture::FileBytes bytes) {
    using glimmer::PictureType;
    const auto none = [](const auto&) { return std::optional<picture::Size>(); };
    switch (type) {
    case PictureType::Jpeg:
        return factsOf(picture::checkJpegFile(bytes), "JPEG", [](const picture::JpegHeader& h) {
            return std::optional(h.size);
        });
    case PictureType::Gif:
        return factsOf(picture::checkGifFile(bytes), "GIF", [](const picture::GifLayout& g) {
            return std::optional(picture::Size{g.width, g.height});
        });
    case PictureType::Bitmap:
        return factsOf(picture::checkBitmapFile(bytes), "bitmap",
                       [](const picture::BitmapFileLayout& b) {
                           return std::optional(picture::Size{static_cast<int>(b.dib.width),
                                                              static_cast<int>(b.dib.height)});
                       });
    case PictureType::Icon:
        return factsOf(picture::checkIconFile(bytes), "icon", [](const picture::IconImage& i) {
            return std::optional(picture::Size{i.width, i.height});
        });
    case PictureType::Metafile:
        return factsOf(picture::checkWindowsMetafile(bytes), "metafile", none);
    case PictureType::EnhancedMetafile:
        return factsOf(picture::checkEnhancedMetafile(bytes), "enhanced metafile", none);
    }
    return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture",
                              "unknown type");
}

}  // namespace authoring
