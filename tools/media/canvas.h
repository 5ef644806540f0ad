// An RGB canvas with an alpha plane: the pixels every encoder of this library writes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace media {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

Rgb mix(Rgb a, Rgb b, double t);  // t in 0..1

class Canvas {
  public:
    // Opaque black.
    Canvas(int width, int height);
    // Opaque, each pixel colourAt(x, y).
    static Canvas drawn(int width, int height, const std::function<Rgb(int x, int y)>& colourAt);
    // Opaque, one colour.
    static Canvas solid(int width, int height, Rgb colour);
    // Opaque, a colour in each quarter: the corners of a picture told apart when turned.
    static Canvas quarters(int width, int height, Rgb topLeft, Rgb topRight, Rgb bottomLeft,
                           Rgb bottomRight);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
    // 0 transparent .. 255 opaque.
    std::uint8_t alphaAt(int x, int y) const { return alpha_[index(x, y)]; }
    // Points outside the canvas are left alone.
    void set(int x, int y, Rgb c);
    void setAlpha(int x, int y, std::uint8_t alpha);

    void verticalGradient(Rgb top, Rgb bottom);
    void disc(double cx, double cy, double radius, Rgb c);
    void rect(int x, int y, int w, int h, Rgb c);
    // A decimal number drawn as big blocks of a 5x7 font, `cell` pixels per block.
    void number(int value, int x, int y, int cell, Rgb c);

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_, height_;
    std::vector<Rgb> pixels_;
    std::vector<std::uint8_t> alpha_;
};

}  // namespace media
