// How a photo is to be turned and mirrored to be seen upright, as its EXIF orientation
// says (values 1 to 8), and the eight transforms that apply it: to sizes, to rectangles
// and points of what is shown, and to 32-bit pixels. Places in the shown picture map to
// the stored one, so a decoder can decode, in the stored orientation, what is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "picture/decode_plan.h"
#include "picture/rect.h"

namespace picture {

// The EXIF values. What the stored picture's first row and first column are on screen.
enum class Orientation : std::uint8_t {
    Upright = 1,             // top, left: shown as stored
    Mirrored = 2,            // top, right: mirrored left to right
    Turned180 = 3,           // bottom, right
    MirroredUpsideDown = 4,  // bottom, left: mirrored top to bottom
    Transposed = 5,          // left, top: mirrored along the main diagonal
    TurnedRight = 6,         // right, top: turned a quarter clockwise to be seen
    Transversed = 7,         // right, bottom: mirrored along the other diagonal
    TurnedLeft = 8,          // left, bottom: turned a quarter anticlockwise to be seen
};

// The orientation an EXIF value names; none for any other value.
std::optional<Orientation> orientationFromExif(std::uint32_t value);

// Whether the shown picture's width is the stored picture's height.
bool swapsSides(Orientation orientation);

// The orientation that turns the shown picture back into the stored one.
Orientation inverseOf(Orientation orientation);

// The size of the picture as shown, from its stored size (and back: the map is its own
// inverse on sizes).
Size shownSize(Size stored, Orientation orientation);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// The stored pixel that is shown at `shown`, in a picture stored at `stored`.
Point storedPoint(Point shown, Size stored, Orientation orientation);

// The stored rectangle that holds exactly the pixels of `shown`.
Rect storedRect(Rect shown, Size stored, Orientation orientation);

// A plan made for the shown picture (of `shownSize(stored)`) as the decoder has to carry it
// out on the stored picture: the part that holds what is shown, and the output turned with
// it. An output no larger than its part at the scale, rounded up, stays within the scaled
// stored picture however the decoder rounds the part's first row and column down.
DecodePlan storedPlan(const DecodePlan& shown, Size stored, Orientation orientation);

// Turns `from`, decoded in the stored orientation at `fromSize` with rows `fromStride`
// pixels apart, into `to`, shown at `shownSize(fromSize)` with rows `toStride` apart.
// The two must not overlap.
void turnPixels(std::span<const std::uint32_t> from, Size fromSize, std::size_t fromStride,
                std::span<std::uint32_t> to, std::size_t toStride, Orientation orientation);

// The same for a band of the stored picture, as a decoder hands them over: turns rows
// [firstRow, firstRow + rowCount) of a picture stored at `stored`, held in
// `band` with rows `bandStride` pixels apart, into their place in `to`, the picture shown
// at `shownSize(stored)` with rows `toStride` apart.
void turnRows(std::span<const std::uint32_t> band, std::size_t bandStride, Size stored,
              int firstRow, int rowCount, std::span<std::uint32_t> to, std::size_t toStride,
              Orientation orientation);

}  // namespace picture
