#include "authoring/photo_decoders.h"

#include "picture/picture_size.h"

namespace authoring {

const PhotoDecoder* photoDecoder(InputKind kind) {
    // A PNG holds nothing smaller: its thumbnail is made from the whole picture.
    static constexpr PhotoDecoder kPng{readPngHeader, decodePng,
                                       [](picture::FileBytes file, picture::Size) {
                                           return decodePng(file);
                                       }};
    static constexpr PhotoDecoder kWebp{readWebpHeader, decodeWebp, decodeWebpForThumbnail};
    static constexpr PhotoDecoder kHeif{readHeifHeader, decodeHeif, decodeHeifForThumbnail};
    switch (kind) {
        case InputKind::Png:
            return &kPng;
        case InputKind::Webp:
            return &kWebp;
        case InputKind::Heif:
            return &kHeif;
        default:
            return nullptr;
    }
}

glimmer::Error photoRefusal(const char* kind, std::string detail) {
    return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, kind,
                              std::move(detail));
}

glimmer::Status checkPhotoSize(const char* kind, picture::Size size) {
    glimmer::Status checked = picture::checkPictureSize(
        size.width, size.height, picture::pictureReader({}, kind), 0, "size");
    if (checked) return checked;
    // The size comes from the decoder, not from a byte we could point at.
    glimmer::Error error = checked.error();
    error.offset.reset();
    return error;
}

}  // namespace authoring
