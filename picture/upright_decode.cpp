#include "picture/upright_decode.h"

#include <vector>

namespace picture {

glimmer::Status decodeUpright(JpegReader& reader, Orientation orientation, const DecodePlan& plan,
                              std::span<std::uint32_t> pixels, std::size_t stride) {
    if (orientation == Orientation::Upright) return reader.decodePart(plan, pixels, stride);
    const DecodePlan stored = storedPlan(plan, reader.size(), orientation);
    const auto width = static_cast<std::size_t>(stored.output.width);
    // A band small enough to stay in the cache while it is turned into place.
    constexpr int kBandRows = 16;
    std::vector<std::uint32_t> band(width * kBandRows);
    return reader.decodePartInBands(stored, band, width, kBandRows, [&](int firstRow, int rows) {
        turnRows(band, width, stored.output, firstRow, rows, pixels, stride, orientation);
    });
}

}  // namespace picture
