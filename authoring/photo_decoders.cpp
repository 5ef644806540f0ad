#include "authoring/photo_decoders.h"

#include "picture/picture_size.h"

namespace authoring {

glimmer::Result<PhotoHeader> readPhotoHeader(InputKind kind, picture::FileBytes file) {
    switch (kind) {
        case InputKind::Png:
            return readPngHeader(file);
        case InputKind::Webp:
            return readWebpHeader(file);
        case InputKind::Heif:
            return readHeifHeader(file);
        default:
            break;
    }
    return photoRefusal(kindName(kind), "not a kind that is converted");
}

glimmer::Result<Raster> decodePhoto(InputKind kind, picture::FileBytes file) {
    switch (kind) {
        case InputKind::Png:
            return decodePng(file);
        case InputKind::Webp:
            return decodeWebp(file);
        case InputKind::Heif:
            return decodeHeif(file);
        default:
            break;
    }
    return photoRefusal(kindName(kind), "not a kind that is converted");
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
