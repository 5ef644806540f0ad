#include "picture/placement.h"

#include <algorithm>
#include <cstdint>

namespace picture {
namespace {

Rect centred(Size shown, Size area) {
    const int left = (area.width - shown.width) / 2;
    const int top = (area.height - shown.height) / 2;
    return {left, top, left + shown.width, top + shown.height};
}

// `side` scaled by `to` / `from`, rounded to the nearest pixel but never below one, so
// that a picture of one pixel's height stays visible however wide it is.
int scaledSide(int side, int to, int from) {
    const std::int64_t scaled = (std::int64_t{side} * to * 2 + from) / (std::int64_t{from} * 2);
    return static_cast<int>(std::max<std::int64_t>(1, scaled));
}

// The largest size of the picture's proportions that fits the area; the side whose ratio
// to the area's is larger fills it.
Size fitted(Size picture, Size area) {
    if (std::int64_t{picture.width} * area.height >= std::int64_t{picture.height} * area.width)
        return {area.width, scaledSide(picture.height, area.width, picture.width)};
    return {scaledSide(picture.width, area.height, picture.height), area.height};
}

bool fits(Size picture, Size area) {
    return picture.width <= area.width && picture.height <= area.height;
}

// `at` scaled by `to` / `from`, rounded to the nearest, halves up, on both sides of zero.
int scaledEdge(int at, int to, int from) {
    const std::int64_t doubled = std::int64_t{at} * to * 2 + from;
    const std::int64_t divisor = std::int64_t{from} * 2;
    const std::int64_t quotient = doubled / divisor;
    return static_cast<int>(doubled % divisor < 0 ? quotient - 1 : quotient);
}

}  // namespace

Rect placePicture(Size picture, Size area, PictureMode mode) {
    const bool empty = picture.width <= 0 || picture.height <= 0 || area.width <= 0 ||
                       area.height <= 0;
    if (mode.keepProportions && !empty && (mode.stretch || !fits(picture, area)))
        return centred(fitted(picture, area), area);
    if (mode.stretch) return {0, 0, area.width, area.height};
    return centred(picture, area);
}

Rect placePart(Rect placed, Size whole, Rect part) {
    const auto along = [](int start, int placedLength, int wholeLength, int at) {
        if (wholeLength <= 0) return start;  // a picture without pixels lands nowhere
        return start + static_cast<int>(std::int64_t{at} * placedLength / wholeLength);
    };
    return {along(placed.left, placed.width(), whole.width, part.left),
            along(placed.top, placed.height(), whole.height, part.top),
            along(placed.left, placed.width(), whole.width, part.right),
            along(placed.top, placed.height(), whole.height, part.bottom)};
}

Rect scaleRect(Rect r, Size from, Size to) {
    if (from.width <= 0 || from.height <= 0) return r;
    const Interval across = scaleInterval({r.left, r.right}, from.width, to.width);
    const Interval down = scaleInterval({r.top, r.bottom}, from.height, to.height);
    return {across.begin, down.begin, across.end, down.end};
}

Interval scaleInterval(Interval i, int from, int to) {
    Interval scaled{scaledEdge(i.begin, to, from), scaledEdge(i.end, to, from)};
    if (i.end > i.begin) scaled.end = std::max(scaled.end, scaled.begin + 1);
    return scaled;
}

Rect letterbox(Size shape, Size area) {
    if (shape.width <= 0 || shape.height <= 0) return {0, 0, area.width, area.height};
    return placePicture(shape, area, {.stretch = true, .keepProportions = true});
}

}  // namespace picture
