/*
 * Converts the trailer and the directory records between bytes and structs by way of the header's
 * field tables, so a change of layout belongs in those tables.
 */
#include "common/saver_trailer.h"

#include <algorithm>

namespace glimmer {

SaverTrailer decodeSaverTrailer(std::span<const std::uint8_t, kSaverTrailerSize> bytes) {
    return decodeFields(kSaverTrailerFields, bytes);
}

ImageEntry decodeImageEntry(std::span<const std::uint8_t, kImageEntrySize> bytes) {
    return decodeFields(kImageEntryFields, bytes);
}

Result<SaverTrailerBytes> encodeSaverTrailer(const SaverTrailer& trailer) {
    SaverTrailerBytes bytes{};
    if (Status s = encodeFields(kSaverTrailerFields, trailer, bytes); !s) return s.error();
    return bytes;
}

TrailerReserved unknownFlagBits(std::span<const std::uint8_t, kSaverTrailerSize> bytes) {
    // Starts with a copy of bytes 381 to 383, then clears each bit that a Bit field reads: with
    // KeepProportions at bit 0, a first byte of 0x05 gives 0x04. A flag field added to the table
    // is covered without a change here.
    TrailerReserved bits{};
    std::copy_n(bytes.begin() + kFlagBytesAt, bits.size(), bits.begin());
    for (const PackageField<SaverTrailer>& field : kSaverTrailerFields)
        if (field.kind == FieldKind::Bit && field.at >= kFlagBytesAt)
            bits[field.at - kFlagBytesAt] &= static_cast<std::uint8_t>(~field.mask);
    return bits;
}

Result<ImageEntryBytes> encodeImageEntry(const ImageEntry& entry) {
    ImageEntryBytes bytes{};
    if (Status s = encodeFields(kImageEntryFields, entry, bytes); !s) return s.error();
    return bytes;
}

}  // namespace glimmer
