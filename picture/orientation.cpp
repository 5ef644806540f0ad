#include "picture/orientation.h"

#include <cstdlib>

namespace picture {
namespace {

// Each orientation as three steps from a shown place to a stored one: exchange x and y,
// then count x from the right, y from the bottom of the stored picture.
struct Steps {
    bool swap;
    bool flipX;
    bool flipY;
};

Steps stepsOf(Orientation orientation) {
    switch (orientation) {
        case Orientation::Upright:
            break;
        case Orientation::Mirrored:
            return {false, true, false};
        case Orientation::Turned180:
            return {false, true, true};
        case Orientation::MirroredUpsideDown:
            return {false, false, true};
        case Orientation::Transposed:
            return {true, false, false};
        case Orientation::TurnedRight:
            return {true, false, true};
        case Orientation::Transversed:
            return {true, true, true};
        case Orientation::TurnedLeft:
            return {true, true, false};
    }
    return {false, false, false};
}

}  // namespace

std::optional<Orientation> orientationFromExif(std::uint32_t value) {
    if (value < 1 || value > 8) return std::nullopt;
    return static_cast<Orientation>(value);
}

bool swapsSides(Orientation orientation) { return stepsOf(orientation).swap; }

Size shownSize(Size stored, Orientation orientation) {
    return swapsSides(orientation) ? Size{stored.height, stored.width} : stored;
}

Point storedPoint(Point shown, Size stored, Orientation orientation) {
    const Steps steps = stepsOf(orientation);
    Point at = steps.swap ? Point{shown.y, shown.x} : shown;
    if (steps.flipX) at.x = stored.width - 1 - at.x;
    if (steps.flipY) at.y = stored.height - 1 - at.y;
    return at;
}

Rect storedRect(Rect shown, Size stored, Orientation orientation) {
    const Steps steps = stepsOf(orientation);
    Rect at = steps.swap ? Rect{shown.top, shown.left, shown.bottom, shown.right} : shown;
    if (steps.flipX) at = {stored.width - at.right, at.top, stored.width - at.left, at.bottom};
    if (steps.flipY) at = {at.left, stored.height - at.bottom, at.right, stored.height - at.top};
    return at;
}

DecodePlan storedPlan(const DecodePlan& shown, Size stored, Orientation orientation) {
    return {shown.eighths, storedRect(shown.part, stored, orientation),
            shownSize(shown.output, orientation)};
}

void turnPixels(std::span<const std::uint32_t> from, Size fromSize, std::size_t fromStride,
                std::span<std::uint32_t> to, std::size_t toStride, Orientation orientation) {
    const Size toSize = shownSize(fromSize, orientation);
    if (toSize.width <= 0 || toSize.height <= 0) return;
    const auto rows = static_cast<std::size_t>(toSize.height);
    const auto columns = static_cast<std::size_t>(toSize.width);
    // The buffers are the caller's: ones too small are its fault, whatever a file says.
    const auto fromRows = static_cast<std::size_t>(fromSize.height);
    const auto fromColumns = static_cast<std::size_t>(fromSize.width);
    if (fromColumns > fromStride || (fromRows - 1) * fromStride + fromColumns > from.size() ||
        columns > toStride || (rows - 1) * toStride + columns > to.size())
        std::abort();
    // Walk the shown rows; the stored pixel of each moves by a fixed step along a row.
    const Steps steps = stepsOf(orientation);
    const auto stride = static_cast<std::ptrdiff_t>(fromStride);
    const std::ptrdiff_t alongX = steps.flipX ? -1 : 1;
    const std::ptrdiff_t alongY = steps.flipY ? -stride : stride;
    const std::ptrdiff_t step = steps.swap ? alongY : alongX;
    for (std::size_t y = 0; y < rows; ++y) {
        const Point first = storedPoint({0, static_cast<int>(y)}, fromSize, orientation);
        std::ptrdiff_t source = std::ptrdiff_t{first.y} * stride + first.x;
        std::uint32_t* target = to.data() + y * toStride;
        for (std::size_t x = 0; x < columns; ++x, source += step)
            target[x] = from[static_cast<std::size_t>(source)];
    }
}

}  // namespace picture
