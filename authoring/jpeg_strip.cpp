/*
 * Filters the parts of an already walked JPEG and joins the ones that stay into byte ranges, so a
 * copy consists of untouched pieces of the file.
 */
#include "authoring/jpeg_strip.h"

namespace authoring {

using picture::JpegPart;

bool neededToShow(const JpegPart& part) {
    if (part.kind == JpegPart::Kind::ScanData) return true;
    if (part.kind == JpegPart::Kind::Trailer) return false;
    if (part.isComment()) return false;
    if (part.marker < picture::jpeg_marker::kApp0 || part.marker > picture::jpeg_marker::kApp15)
        return true;
    return part.isJfif() || part.isIccProfile() || part.isAdobe();
}

std::vector<glimmer::Block> keptRanges(const picture::JpegLayout& layout) {
    std::vector<glimmer::Block> kept;
    for (const JpegPart& part : layout.parts) {
        if (!neededToShow(part)) continue;
        // Parts at 0 (2 bytes) and 2 (18 bytes) become one range of 20; after a dropped part the
        // offsets no longer meet, so a new range starts.
        if (!kept.empty() && kept.back().offset + kept.back().size == part.range.offset) {
            kept.back().size += part.range.size;
        } else {
            kept.push_back(part.range);
        }
    }
    return kept;
}

}  // namespace authoring
