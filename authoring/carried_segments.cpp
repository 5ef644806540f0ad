#include "authoring/carried_segments.h"

#include "picture/exif_reader.h"

namespace authoring {
namespace {

using picture::JpegLayout;
using picture::JpegPart;

// Four components are CMYK or YCCK; the component count follows precision, height, width.
bool cmykFrame(const JpegLayout& layout) {
    for (const JpegPart& part : layout.parts)
        if (part.isFrame()) return part.head.size() > 5 && part.head[5] == 4;
    return false;
}

bool isMetadata(const JpegPart& part) {
    return part.isComment() || part.isPhotoshop() || part.isExif() || part.isXmp();
}

// The turn is applied: where the EXIF data holds an orientation, it now says upright. Data
// the reader refuses is left as it is: the saver reads it as upright too.
void setUpright(std::span<std::uint8_t> segment) {
    constexpr std::size_t kPayload = 4;
    if (segment.size() < kPayload + picture::kExifHeaderBytes) return;
    const auto tiff = segment.subspan(kPayload + picture::kExifHeaderBytes);
    const auto info = picture::readExif(tiff);
    if (!info || !info->orientationValue) return;
    std::uint8_t* value = tiff.data() + info->orientationValue->offset;
    value[0] = info->bigEndian ? 0 : 1;
    value[1] = info->bigEndian ? 1 : 0;
}

}  // namespace

glimmer::Result<std::vector<std::uint8_t>> carriedSegments(const glimmer::ByteSource& original,
                                                           const JpegLayout& layout,
                                                           Carried carried) {
    std::vector<std::uint8_t> segments;
    const bool profileFits = carried.cmykProfile || !cmykFrame(layout);
    for (const JpegPart& part : layout.parts) {
        const bool profile = part.isIccProfile() && profileFits;
        const bool metadata = carried.metadata && isMetadata(part);
        if (!profile && !metadata) continue;
        auto bytes = glimmer::readBlock(original, part.range, "JPEG: segment");
        if (!bytes) return bytes.error();
        if (part.isExif()) setUpright(*bytes);
        segments.insert(segments.end(), bytes->begin(), bytes->end());
    }
    return segments;
}

glimmer::Result<std::vector<std::uint8_t>> insertSegments(std::span<const std::uint8_t> fresh,
                                                          std::span<const std::uint8_t> segments) {
    glimmer::MemorySource source(fresh);
    auto layout = picture::walkJpeg(source, picture::JpegExtent::Header);
    if (!layout) return layout.error();
    const auto& parts = layout->parts;
    const JpegPart& before = parts.size() > 1 && parts[1].isJfif() ? parts[1] : parts[0];
    const auto at = static_cast<std::ptrdiff_t>(before.range.offset + before.range.size);
    std::vector<std::uint8_t> joined(fresh.begin(), fresh.begin() + at);
    joined.insert(joined.end(), segments.begin(), segments.end());
    joined.insert(joined.end(), fresh.begin() + at, fresh.end());
    return joined;
}

}  // namespace authoring
