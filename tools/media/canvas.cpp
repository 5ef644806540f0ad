/*
 * Keeps colours and alpha in two row-by-row arrays of equal size and draws simple shapes into
 * them. The shapes go through set(), which drops points outside the canvas, so they may overlap
 * its edges. Drawing changes colours only; alpha stays at 255 until setAlpha() is called.
 */
#include "tools/media/canvas.h"

#include <algorithm>
#include <string>

namespace media {

Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest value:
        // from 0 to 255 at t 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the sum within a byte.
        return static_cast<std::uint8_t>(x + (y - x) * std::clamp(t, 0.0, 1.0) + 0.5);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// alpha_ takes its size from pixels_, so pixels_ must stay declared before it in the class.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      alpha_(pixels_.size(), 255) {}

Canvas Canvas::drawn(int width, int height, const std::function<Rgb(int x, int y)>& colourAt) {
    Canvas c(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) c.pixels_[c.index(x, y)] = colourAt(x, y);
    return c;
}

Canvas Canvas::solid(int width, int height, Rgb colour) {
    Canvas c(width, height);
    std::ranges::fill(c.pixels_, colour);
    return c;
}

// With an odd size the extra row or column goes to the bottom or right: a width of 5 gives 2
// columns left and 3 right.
Canvas Canvas::quarters(int width, int height, Rgb topLeft, Rgb topRight, Rgb bottomLeft,
                        Rgb bottomRight) {
    return drawn(width, height, [&](int x, int y) {
        if (y < height / 2) return x < width / 2 ? topLeft : topRight;
        return x < width / 2 ? bottomLeft : bottomRight;
    });
}

void Canvas::set(int x, int y, Rgb c) {
    if (inside(x, y)) pixels_[index(x, y)] = c;
}

void Canvas::setAlpha(int x, int y, std::uint8_t alpha) {
    if (inside(x, y)) alpha_[index(x, y)] = alpha;
}

void Canvas::verticalGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) set(x, y, mix(top, bottom, double(y) / (height_ - 1)));
}

// A point exactly on the radius is included: radius 1 around (5, 5) colours the centre and its
// four direct neighbours.
void Canvas::disc(double cx, double cy, double radius, Rgb c) {
    for (int y = int(cy - radius); y <= int(cy + radius); ++y)
        for (int x = int(cx - radius); x <= int(cx + radius); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) set(x, y, c);
}

void Canvas::rect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::number(int value, int x, int y, int cell, Rgb c) {
    // Rows of each digit, five bits each, most significant bit on the left.
    static constexpr std::uint8_t kFont[10][7] = {
        {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},  {14, 17, 1, 2, 4, 8, 31},
        {31, 2, 4, 2, 1, 17, 14},     {2, 6, 10, 18, 31, 2, 2}, {31, 16, 30, 1, 1, 17, 14},
        {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},   {14, 17, 17, 14, 17, 17, 14},
        {14, 17, 17, 15, 1, 2, 12}};
    // The value must not be negative, as the font has rows for the digits 0 to 9 only.
    const std::string digits = std::to_string(value);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        // A digit takes five cells and a gap of one, so with a cell of 4 the second digit starts
        // 24 pixels after the first.
        const int left = x + static_cast<int>(d) * 6 * cell;
        // Blocks are cell - 1 pixels wide and high, which leaves a thin line between them; a cell
        // needs at least 2 pixels to show.
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (kFont[digits[d] - '0'][row] & (16 >> col))
                    rect(left + col * cell, y + row * cell, cell - 1, cell - 1, c);
    }
}

}  // namespace media
