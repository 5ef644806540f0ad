/*
 * Builds the readers and refusals for picture files, so both carry the same error kind.
 */
#include "picture/picture_bytes.h"

namespace picture {

glimmer::ByteReader pictureReader(FileBytes file, const char* type) {
    return glimmer::ByteReader(file, glimmer::ErrorKind::BadPicture, type);
}

glimmer::Error refusePicture(const char* type, std::uint64_t offset, std::string_view what,
                             std::string detail) {
    // The reader has no bytes: it only words the error.
    return pictureReader({}, type).refuse(offset, what, std::move(detail));
}

}  // namespace picture
