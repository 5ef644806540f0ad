// What a JPEG made anew from another (scaled, or turned upright) takes along from it: the
// ICC profile, for the pixels are in its colours, and, unless metadata is stripped, EXIF
// (its orientation now upright), XMP, IPTC and comments.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"
#include "picture/jpeg_layout.h"

namespace authoring {

struct Carried {
    bool metadata = true;
    // A CMYK picture's profile describes inks: it fits a copy whose blocks were moved,
    // not one decoded to RGB.
    bool cmykProfile = true;
};

// The segments to carry from `original`, of which `layout` is a walk, back to back.
glimmer::Result<std::vector<std::uint8_t>> carriedSegments(const glimmer::ByteSource& original,
                                                           const picture::JpegLayout& layout,
                                                           Carried carried);

// `fresh` with `segments` inserted after its JFIF segment, or after its start of image
// when it has none.
glimmer::Result<std::vector<std::uint8_t>> insertSegments(std::span<const std::uint8_t> fresh,
                                                          std::span<const std::uint8_t> segments);

}  // namespace authoring
