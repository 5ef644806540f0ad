// A JPEG decoded as it is shown: plans are made for the picture turned upright, so the
// part they ask for is found in the stored picture, decoded there, and turned into place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "common/result.h"
#include "picture/decode_plan.h"
#include "picture/jpeg_reader.h"
#include "picture/orientation.h"

namespace picture {

// Decodes what `plan`, made for the picture of `shownSize(reader.size(), orientation)`,
// asks for into `plan.output.height` rows of `plan.output.width` pixels, row y at
// `pixels[y * stride]`, as JpegReader::decodePart does. An upright picture is decoded
// straight into `pixels`; any other a band of rows at a time, each turned into place.
// Once per reader.
glimmer::Status decodeUpright(JpegReader& reader, Orientation orientation, const DecodePlan& plan,
                              std::span<std::uint32_t> pixels, std::size_t stride);

}  // namespace picture
