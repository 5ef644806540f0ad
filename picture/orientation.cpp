/*
 * Maps places and pixels between a stored picture and the way its orientation shows it. Each
 * orientation is reduced to an optional exchange of x and y followed by optional flips, and
 * points, rectangles and pixel rows are all turned with those same steps. The mapping runs from
 * shown to stored; the opposite direction reuses it with the inverse orientation and the shown
 * size. The functions hold no state, so a picture's bands may be turned in any order.
 */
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
    // The range is checked before the cast, which would cut the value to eight bits and let 257
    // pass as 1.
    if (value < 1 || value > 8) return std::nullopt;
    return static_cast<Orientation>(value);
}

bool swapsSides(Orientation orientation) { return stepsOf(orientation).swap; }

Orientation inverseOf(Orientation orientation) {
    // The two quarter turns undo each other; each of the other orientations, applied twice, gives
    // the stored picture again.
    switch (orientation) {
        case Orientation::TurnedRight:
            return Orientation::TurnedLeft;
        case Orientation::TurnedLeft:
            return Orientation::TurnedRight;
        default:
            return orientation;
    }
}

Size shownSize(Size stored, Orientation orientation) {
    return swapsSides(orientation) ? Size{stored.height, stored.width} : stored;
}

Point storedPoint(Point shown, Size stored, Orientation orientation) {
    const Steps steps = stepsOf(orientation);
    // The exchange comes first because the flips count from the stored sides. In a 4 by 3 stored
    // picture under TurnedRight, shown (0, 0) stays (0, 0), then y becomes 3 - 1 - 0 = 2: the
    // bottom left pixel.
    Point at = steps.swap ? Point{shown.y, shown.x} : shown;
    if (steps.flipX) at.x = stored.width - 1 - at.x;
    if (steps.flipY) at.y = stored.height - 1 - at.y;
    return at;
}

Rect storedRect(Rect shown, Size stored, Orientation orientation) {
    const Steps steps = stepsOf(orientation);
    Rect at = steps.swap ? Rect{shown.top, shown.left, shown.bottom, shown.right} : shown;
    // Edges are exclusive, so a flip trades left and right without the - 1 that points need:
    // columns [0, 1) of 4 become [3, 4).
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
    turnRows(from, fromStride, fromSize, 0, fromSize.height, to, toStride, orientation);
}

void turnRows(std::span<const std::uint32_t> band, std::size_t bandStride, Size stored,
              int firstRow, int rowCount, std::span<std::uint32_t> to, std::size_t toStride,
              Orientation orientation) {
    const Size shown = shownSize(stored, orientation);
    // Returning here on an empty band also keeps the unsigned bandRows - 1 below from wrapping.
    if (stored.width <= 0 || rowCount <= 0) return;
    // The buffers are the caller's: ones too small are its fault, whatever a file says.
    const auto bandRows = static_cast<std::size_t>(rowCount);
    const auto width = static_cast<std::size_t>(stored.width);
    // The first two tests put the band inside the picture without adding firstRow and rowCount,
    // which might overflow, and leave both shown sides positive for the later subtraction. The
    // last row of each buffer needs its width, not a full stride.
    if (firstRow < 0 || firstRow > stored.height - rowCount || width > bandStride ||
        (bandRows - 1) * bandStride + width > band.size() ||
        static_cast<std::size_t>(shown.width) > toStride ||
        (static_cast<std::size_t>(shown.height) - 1) * toStride +
                static_cast<std::size_t>(shown.width) >
            to.size())
        std::abort();
    // Where the band is shown: whole rows, or whole columns where the sides swap.
    const Rect rows =
        storedRect({0, firstRow, stored.width, firstRow + rowCount}, shown, inverseOf(orientation));
    // Along a shown row the stored pixel moves by a fixed step.
    const Steps steps = stepsOf(orientation);
    const auto stride = static_cast<std::ptrdiff_t>(bandStride);
    const std::ptrdiff_t alongX = steps.flipX ? -1 : 1;
    const std::ptrdiff_t alongY = steps.flipY ? -stride : stride;
    // One step right in the shown picture is one stored column, or one stored row where the sides
    // swap. Signed, since a flip walks backwards through the band.
    const std::ptrdiff_t step = steps.swap ? alongY : alongX;
    for (int y = rows.top; y < rows.bottom; ++y) {
        const Point first = storedPoint({rows.left, y}, stored, orientation);
        // The point is in whole-picture coordinates, while the band's buffer begins at firstRow.
        std::ptrdiff_t source = std::ptrdiff_t{first.y - firstRow} * stride + first.x;
        std::uint32_t* target = to.data() + static_cast<std::size_t>(y) * toStride;
        for (int x = rows.left; x < rows.right; ++x, source += step)
            target[x] = band[static_cast<std::size_t>(source)];
    }
}

}  // namespace picture
