#include "picture/area_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using picture::Size;

namespace {

struct Image {
    Size size;
    std::ptrdiff_t stride = 0;
    std::vector<std::uint32_t> pixels;

    Image(Size s, std::ptrdiff_t padding = 0, std::uint32_t fill = 0)
        : size(s),
          stride(s.width + padding),
          pixels(static_cast<std::size_t>(stride) * s.height, fill) {}
    std::uint32_t& at(int x, int y) { return pixels[y * stride + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * stride + x]; }
    picture::PixelRows rows() const { return {pixels.data(), size, stride}; }
    picture::MutablePixelRows mutableRows() { return {pixels.data(), size, stride}; }
};

int channel(std::uint32_t pixel, int c) { return static_cast<int>((pixel >> (8 * c)) & 0xFF); }

std::uint32_t grey(int level) {
    const auto v = static_cast<std::uint32_t>(level);
    return 0xFF000000u | v << 16 | v << 8 | v;
}

// The exact area average of channel `c` at target pixel (x, y), in doubles.
double exactAverage(const Image& source, Size to, int x, int y, int c) {
    const double sx = double(source.size.width) / to.width;
    const double sy = double(source.size.height) / to.height;
    const double left = x * sx, right = (x + 1) * sx, top = y * sy, bottom = (y + 1) * sy;
    double sum = 0;
    for (int j = int(top); j < std::min(source.size.height, int(std::ceil(bottom))); ++j) {
        const double h = std::min(bottom, j + 1.0) - std::max(top, double(j));
        for (int i = int(left); i < std::min(source.size.width, int(std::ceil(right))); ++i) {
            const double w = std::min(right, i + 1.0) - std::max(left, double(i));
            sum += w * h * channel(source.at(i, j), c);
        }
    }
    return sum / (sx * sy);
}

Image scaled(const Image& source, Size to) {
    Image target(to);
    picture::scaleByArea(source.rows(), target.mutableRows());
    return target;
}

// A photo-like picture: smooth shading, hard edges and fine noise, different per channel.
Image photoLike(Size size) {
    Image image(size);
    std::uint32_t noise = 12345;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>((noise >> 16) % 25) - 12;
            const double shade = 128 + 90 * std::sin(x * 0.05) * std::cos(y * 0.07);
            const bool inside = (x - size.width / 3) * (x - size.width / 3) +
                                    (y - size.height / 2) * (y - size.height / 2) <
                                size.height * size.height / 9;
            const auto level = [&](double base) {
                return static_cast<std::uint32_t>(std::clamp(int(base) + grain, 0, 255));
            };
            image.at(x, y) = 0xFF000000u | level(inside ? 230 : shade) << 16 |
                             level(shade * 0.7 + 20) << 8 | level(255 - shade);
        }
    }
    return image;
}

double psnr(const Image& a, const Image& b) {
    double squares = 0;
    for (int y = 0; y < a.size.height; ++y)
        for (int x = 0; x < a.size.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = channel(a.at(x, y), c) - channel(b.at(x, y), c);
                squares += d * d;
            }
    const double mean = squares / (3.0 * a.size.width * a.size.height);
    return mean == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace

TEST(ScaleByArea, WithinOneLevelOfTheExactAverage) {
    const struct {
        Size from, to;
    } cases[] = {
        {{40, 30}, {40, 30}},  // the same size: a copy
        {{40, 30}, {20, 15}},  // whole halves
        {{40, 30}, {17, 13}},  // no common divisor
        {{41, 29}, {40, 28}},  // barely smaller
        {{13, 11}, {40, 30}},  // enlarged
        {{40, 11}, {13, 30}},  // smaller across, larger down
        {{40, 30}, {1, 1}},    // everything into one pixel
        {{1, 1}, {7, 5}},      // one pixel spread over all
        {{1, 30}, {1, 7}},     // one column
        {{40, 1}, {9, 1}},     // one row
    };
    for (const auto& c : cases) {
        const Image source = photoLike(c.from);
        const Image target = scaled(source, c.to);
        double worst = 0;
        for (int y = 0; y < c.to.height; ++y)
            for (int x = 0; x < c.to.width; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    worst = std::max(worst, std::abs(channel(target.at(x, y), ch) -
                                                     exactAverage(source, c.to, x, y, ch)));
        EXPECT_LE(worst, 1.0) << c.from.width << "x" << c.from.height << " to " << c.to.width << "x"
                              << c.to.height;
    }
}

TEST(ScaleByArea, PhotoLikePictureKeepsItsDetail) {
    const Size from{1500, 1125}, to{1024, 768};
    const Image source = photoLike(from);
    const Image target = scaled(source, to);
    Image exact(to);
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x) {
            std::uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c)
                pixel |= static_cast<std::uint32_t>(std::lround(exactAverage(source, to, x, y, c)))
                         << (8 * c);
            exact.at(x, y) = pixel;
        }
    EXPECT_GE(psnr(target, exact), 40.0);
}

TEST(ScaleByArea, OnePixelLinesKeepTheirMeanBrightness) {
    // Black and white lines one pixel wide, across and down: dropping pixels would turn
    // them into bands of black and white (moiré); averaging gives an even grey.
    for (const bool vertical : {false, true}) {
        Image source({1500, 1125});
        for (int y = 0; y < source.size.height; ++y)
            for (int x = 0; x < source.size.width; ++x)
                source.at(x, y) = grey(((vertical ? x : y) % 2) ? 255 : 0);
        const Image target = scaled(source, {1024, 768});
        for (int y = 0; y < target.size.height; ++y)
            for (int x = 0; x < target.size.width; ++x) {
                const int level = channel(target.at(x, y), 1);
                const double expected = exactAverage(source, target.size, x, y, 1);
                ASSERT_NEAR(level, expected, 1.0) << x << "," << y;
            }
        double mean = 0;
        for (int y = 0; y < target.size.height; ++y)
            for (int x = 0; x < target.size.width; ++x) mean += channel(target.at(x, y), 1);
        mean /= double(target.size.width) * target.size.height;
        EXPECT_NEAR(mean, 127.5, 2.0) << (vertical ? "vertical" : "horizontal");
    }
}

TEST(ScaleByArea, StridesLeavePaddingAlone) {
    constexpr std::uint32_t kPadding = 0xDEADBEEF;
    Image source({30, 20}, 5, kPadding);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) source.at(x, y) = grey(100);
    for (const Size to : {Size{30, 20}, Size{11, 7}, Size{45, 33}}) {
        Image target(to, 3, kPadding);
        picture::scaleByArea(source.rows(), target.mutableRows());
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x) ASSERT_EQ(target.at(x, y), grey(100));
            for (int x = to.width; x < target.stride; ++x) ASSERT_EQ(target.at(x, y), kPadding);
        }
    }
}

TEST(ScaleByArea, EmptyOrShortStridesWriteNothing) {
    const Image source = photoLike({8, 8});
    Image target({4, 4}, 0, 7);
    const auto untouched = target.pixels;
    picture::scaleByArea({source.pixels.data(), {0, 8}, 8}, target.mutableRows());
    picture::scaleByArea({source.pixels.data(), {8, 8}, 7}, target.mutableRows());
    picture::scaleByArea(source.rows(), {target.pixels.data(), {4, 4}, 3});
    picture::scaleByArea(source.rows(), {target.pixels.data(), {4, 0}, 4});
    EXPECT_EQ(target.pixels, untouched);
}
