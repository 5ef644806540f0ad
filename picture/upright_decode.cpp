#include "picture/upright_decode.h"

#include <vector>

namespace picture {

glimmer::Status decodeUpright(JpegReader& reader, Orientation orientation, const DecodePlan& plan,
                              std::span<std::uint32_t> pixels, std::size_t stride) {
    if (orientation == Orientation::Upright) return reader.decodePart(plan, pixels, stride);
    const DecodePlan stored = storedPlan(plan, reader.size(), orientation);
    const auto width = static_cast<std::size_t>(stored.output.width);
    std::vector<std::uint32_t> decoded(width * static_cast<std::size_t>(stored.output.height));
    if (glimmer::Status done = reader.decodePart(stored, decoded, width); !done) return done;
    turnPixels(decoded, stored.output, width, pixels, stride, orientation);
    return {};
}

}  // namespace picture
