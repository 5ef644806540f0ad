/*
 * Hands the bytes to the checking reader for the given type and turns its answer into facts for
 * the author. The two templates do the turning: factsOf takes a function that picks the size out
 * of that reader's own layout, while metafileFacts gives no size and marks the picture scalable. A
 * reader's refusal passes through both unchanged.
 */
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
    // `size` is called only on a layout that passed its check, so the functions given below need
    // no test of their own.
    if (!layout) return layout.error();
    return PictureFacts{type, size(*layout)};
}

template <class Layout>
glimmer::Result<PictureFacts> metafileFacts(const glimmer::Result<Layout>& layout,
                                            const char* type) {
    if (!layout) return layout.error();
    return PictureFacts{type, std::nullopt, true};
}

}  // namespace

glimmer::Result<PictureFacts> pictureFacts(glimmer::PictureType type, picture::FileBytes bytes) {
    using glimmer::PictureType;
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
                           // The casts are needed because brace initialisation refuses a narrowing
                           // conversion.
                           return std::optional(picture::Size{static_cast<int>(b.dib.width),
                                                              static_cast<int>(b.dib.height)});
                       });
    case PictureType::Icon:
        return factsOf(picture::checkIconFile(bytes), "icon", [](const picture::IconImage& i) {
            return std::optional(picture::Size{i.width, i.height});
        });
    case PictureType::Metafile:
        return metafileFacts(picture::checkWindowsMetafile(bytes), "metafile");
    case PictureType::EnhancedMetafile:
        return metafileFacts(picture::checkEnhancedMetafile(bytes), "enhanced metafile");
    }
    // The switch has no default, so a compiler can warn when a new type is left out; a value
    // outside the enumeration ends here as an error.
    return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture",
                              "unknown type");
}

}  // namespace authoring
