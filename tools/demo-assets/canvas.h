// A small RGB canvas with the few shapes the demo pictures are drawn from.
#pragma once

#include <cstdint>
#include <vector>

namespace demo {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

Rgb mix(Rgb a, Rgb b, double t);  // t in 0..1

class Canvas {
  public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    void set(int x, int y, Rgb c);

    void verticalGradient(Rgb top, Rgb bottom);
    void disc(double cx, double cy, double radius, Rgb c);
    void rect(int x, int y, int w, int h, Rgb c);
    // A decimal number drawn as big blocks of a 5x7 font, `cell` pixels per block.
    void number(int value, int x, int y, int cell, Rgb c);

  private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};

}  // namespace demo
