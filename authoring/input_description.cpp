/*
 * Tells what a picture file is by recognising its first bytes and then running the check that
 * belongs to that kind. Kinds with a shown type go through checkShownPicture, which gives a size
 * or the check's error; the others have their header read by their photo decoder and are marked
 * for conversion. describeHead is the quick path from a file's first bytes: it answers for some
 * JPEGs and bitmaps and otherwise gives nothing, which is no verdict on the file, so describeInput
 * must then see all of it.
 */
#include "authoring/input_description.h"

#include "authoring/photo_decoders.h"
#include "authoring/refusal.h"
#include "picture/bitmap_file.h"
#include "picture/enhanced_metafile.h"
#include "picture/exif_reader.h"
#include "picture/gif_file.h"
#include "picture/icon_file.h"
#include "picture/jpeg_reader.h"
#include "picture/windows_metafile.h"

namespace authoring {
namespace {

// Both callers pass a layout that has already come through its check.
picture::Size bitmapSize(const picture::BitmapFileLayout& layout) {
    return {static_cast<int>(layout.dib.width), static_cast<int>(layout.dib.height)};
}

// The checks the saver makes before it decodes a picture of `type`.
glimmer::Result<std::optional<picture::Size>> checkShownPicture(glimmer::PictureType type,
                                                                picture::FileBytes file) {
    using Size = std::optional<picture::Size>;
    // Each case passes on the check's own error. The two metafile cases succeed with an empty
    // size, so an empty optional here means "no size known", not a failure.
    switch (type) {
        case glimmer::PictureType::Bitmap: {
            auto layout = picture::checkBitmapFile(file);
            if (!layout) return layout.error();
            return Size(bitmapSize(*layout));
        }
        case glimmer::PictureType::Icon: {
            auto image = picture::checkIconFile(file);
            if (!image) return image.error();
            return Size(picture::Size{image->width, image->height});
        }
        case glimmer::PictureType::Metafile: {
            auto layout = picture::checkWindowsMetafile(file);
            if (!layout) return layout.error();
            return Size();
        }
        case glimmer::PictureType::EnhancedMetafile: {
            auto layout = picture::checkEnhancedMetafile(file);
            if (!layout) return layout.error();
            return Size();
        }
        case glimmer::PictureType::Jpeg: {
            auto header = picture::checkJpegFile(file);
            if (!header) return header.error();
            return Size(header->size);
        }
        case glimmer::PictureType::Gif: {
            auto layout = picture::checkGifFile(file);
            if (!layout) return layout.error();
            return Size(picture::Size{layout->width, layout->height});
        }
    }
    return Size();
}

}  // namespace

std::optional<InputDescription> describeHead(picture::FileBytes head, std::uint64_t fileSize) {
    // span::first must not be asked for more than there is: a 20-byte file is recognised from its
    // 20 bytes, a longer one from 64.
    const auto kind = recogniseInput(head.first(std::min(head.size(), kRecognitionBytes)));
    // An unrecognised head leaves `kind` empty, which equals neither kind and falls through to the
    // empty result.
    if (kind == InputKind::Jpeg) {
        if (auto header = picture::checkJpegHead(head, fileSize))
            return InputDescription{
                .kind = *kind, .size = header->size, .orientation = picture::jpegOrientation(head)};
    } else if (kind == InputKind::Bitmap) {
        if (auto layout = picture::checkBitmapHead(head, fileSize))
            return InputDescription{.kind = *kind, .size = bitmapSize(*layout)};
    }
    return std::nullopt;
}

glimmer::Result<InputDescription> describeInput(picture::FileBytes file) {
    const auto kind = recogniseInput(file.first(std::min(file.size(), kRecognitionBytes)));
    if (!kind)
        return refusal("",
                       "not a picture of an accepted kind (BMP, ICO, WMF, EMF, JPEG, GIF, "
                       "PNG, WebP or HEIC)");
    InputDescription description;
    description.kind = *kind;
    if (auto type = shownType(*kind)) {
        auto size = checkShownPicture(*type, file);
        if (!size) return size.error();
        description.size = *size;
        // The turn is recorded beside the size, not applied to it: `size` stays as the header
        // gives it.
        if (*kind == InputKind::Jpeg) description.orientation = picture::jpegOrientation(file);
        return description;
    }
    // Reached just for PNG, WebP and HEIF, the kinds shownType has no type for. The result is
    // dereferenced unchecked, so photoDecoder must have an entry for each of them.
    auto header = photoDecoder(*kind)->readHeader(file);
    if (!header) return header.error();
    description.size = header->size;
    description.transparency = header->transparency;
    description.mustConvert = true;
    return description;
}

}  // namespace authoring
