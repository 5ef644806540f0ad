/*
 * Gathers the personal metadata of a JPEG by reading its EXIF, XMP and Photoshop segments in full
 * and merging what each one's parser finds. The layout says where the segments lie, so it must
 * come from the same source.
 */
#include "authoring/jpeg_metadata.h"

#include <string_view>

#include "authoring/photoshop_resources.h"
#include "authoring/xmp_properties.h"
#include "picture/exif_reader.h"

namespace authoring {
namespace {

// EXIF data the reader refuses tells nothing; the saver does not read it either.
PersonalMetadata findInExif(std::span<const std::uint8_t> payload, std::uint64_t offset) {
    // Taking a subspan from past the end is undefined, so a payload too short for the EXIF header
    // is turned away first. The offset below moves by the same amount as the data.
    if (payload.size() < picture::kExifHeaderBytes) return {};
    const auto info = picture::readExif(payload.subspan(picture::kExifHeaderBytes),
                                        offset + picture::kExifHeaderBytes);
    if (!info) return {};
    return {.location = info->gpsPosition,
            .serialNumber = info->bodySerialNumber,
            .personName = info->cameraOwnerName};
}

}  // namespace
glimmer::Result<PersonalMetadata> findPersonalMetadata(const glimmer::ByteSource& source,
                                                       const picture::JpegLayout& layout) {
    PersonalMetadata found;
    for (const picture::JpegPart& part : layout.parts) {
        if (!part.isExif() && !part.isXmp() && !part.isPhotoshop()) continue;
        auto payload = glimmer::readBlock(source, part.payload(), "JPEG: metadata segment");
        // A segment that cannot be read fails the whole search, whereas EXIF that cannot be parsed
        // merely adds nothing.
        if (!payload) return payload.error();
        if (part.isExif()) {
            found |= findInExif(*payload, part.payload().offset);
        } else if (part.isPhotoshop()) {
            found |= findInPhotoshopResources(*payload);
        } else {
            // An extension segment holds a piece of a longer packet, searched on its own.
            found |= findInXmp(
                std::string_view(reinterpret_cast<const char*>(payload->data()), payload->size()));
        }
    }
    return found;
}

}  // namespace authoring
