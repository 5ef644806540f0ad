// Metadata segments of the kinds cameras and photo programs put into a JPEG, and a JPEG
// file with them inserted: fixtures for finding and removing metadata.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/media/bytes.h"

namespace media {

// 0xFF, 0xE0 + n, the length and the payload.
Bytes appSegment(int n, const Bytes& payload);
// A comment segment (0xFFFE).
Bytes commentSegment(std::string_view text);
// APP1 with the XMP identifier and `packet`.
Bytes xmpSegment(std::string_view packet);

// One IPTC dataset of the application record (2): 80 by-line, 90 city, ...
struct IptcDataset {
    int dataset = 0;
    std::string value;
};
// APP13 "Photoshop 3.0" holding one 8BIM resource 0x0404 with the datasets.
Bytes iptcSegment(const std::vector<IptcDataset>& datasets);

// `jpeg` with the segments inserted after its JFIF segment (or after the start of image
// when it has none), in the order given.
Bytes withSegments(const Bytes& jpeg, const std::vector<Bytes>& segments);

}  // namespace media
