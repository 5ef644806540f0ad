#include "authoring/jpeg_metadata.h"

#include <string_view>

#include "authoring/photoshop_resources.h"
#include "authoring/xmp_properties.h"

namespace authoring {
namespace {

constexpr char kXmp[] = "http://ns.adobe.com/xap/1.0/";
constexpr char kExtendedXmp[] = "http://ns.adobe.com/xmp/extension/";
constexpr char kPhotoshop[] = "Photoshop 3.0";

}  // namespace

glimmer::Result<PersonalMetadata> findPersonalMetadata(const glimmer::ByteSource& source,
                                                       const JpegLayout& layout) {
    PersonalMetadata found;
    for (const JpegPart& part : layout.parts) {
        const bool xmp = part.isApp(1) && (part.identifiedAs(kXmp) || part.identifiedAs(kExtendedXmp));
        const bool photoshop = part.isApp(13) && part.identifiedAs(kPhotoshop);
        if (!xmp && !photoshop) continue;
        auto payload = glimmer::readBlock(source, part.payload(), "JPEG: metadata segment");
        if (!payload) return payload.error();
        if (photoshop) {
            found |= findInPhotoshopResources(*payload);
        } else {
            // An extension segment holds a piece of a longer packet, searched on its own.
            found |= findInXmp(std::string_view(reinterpret_cast<const char*>(payload->data()),
                                                payload->size()));
        }
    }
    return found;
}

}  // namespace authoring
