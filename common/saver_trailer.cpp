/*
 * Converts the saver records between structs and bytes by running the shared field tables in both
 * directions, so reading and writing use the same offsets; only encoding can fail.
 */
#include "common/saver_trailer.h"

namespace glimmer {

SaverTrailer decodeSaverTrailer(std::span<const std::uint8_t, kSaverTrailerSize> bytes) {
    return decodeFields(kSaverTrailerFields, bytes);
}

ImageEntry decodeImageEntry(std::span<const std::uint8_t, kImageEntrySize> bytes) {
    return decodeFields(kImageEntryFields, bytes);
}

Result<SaverTrailerBytes> encodeSaverTrailer(const SaverTrailer& trailer) {
    SaverTrailerBytes bytes{};
    // A refused field discards the whole array, so callers get complete records or an error.
    if (Status s = encodeFields(kSaverTrailerFields, trailer, bytes); !s) return s.error();
    return bytes;
}

Result<ImageEntryBytes> encodeImageEntry(const ImageEntry& entry) {
    ImageEntryBytes bytes{};
    if (Status s = encodeFields(kImageEntryFields, entry, bytes); !s) return s.error();
    return bytes;
}

}  // namespace glimmer
