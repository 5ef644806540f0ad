// The JPEG marker walk, the XMP and IPTC searches behind it and the copy without
// metadata. The input is also searched as a bare XMP packet and a bare APP13 payload, so
// that those searches meet bytes no segment would frame.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "authoring/jpeg_metadata.h"
#include "authoring/jpeg_strip.h"
#include "authoring/photoshop_resources.h"
#include "authoring/spliced_source.h"
#include "authoring/xmp_properties.h"
#include "picture/jpeg_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    authoring::findInXmp(std::string_view(reinterpret_cast<const char*>(data), size));
    authoring::findInPhotoshopResources(bytes);
    glimmer::MemorySource source(bytes);
    auto layout = picture::walkJpeg(source, picture::JpegExtent::Whole);
    if (!layout) {
        if (layout.error().kind != glimmer::ErrorKind::BadPicture) std::abort();
        return 0;
    }
    if (!authoring::findPersonalMetadata(source, *layout)) std::abort();
    authoring::SplicedSource stripped(std::make_unique<glimmer::MemorySource>(bytes),
                                      authoring::keptRanges(*layout));
    std::vector<std::uint8_t> copy(static_cast<std::size_t>(stripped.size()));
    if (stripped.size() > size || !stripped.read(0, copy, "copy")) std::abort();
    return 0;
}
