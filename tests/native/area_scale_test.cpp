/*
 * Checks picture::scaleByArea against averages worked out exactly by the fixtures. Each test fills
 * a source image, scales it into a target and compares channel by channel, or by signal-to-noise
 * ratio and mean where the whole picture matters. The last two tests turn to the memory around the
 * pixels: row padding must survive, and views that are empty or have too short a stride must leave
 * the target as it was.
 */
#include "picture/area_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/support/exact_area_average.h"

using picture::Size;

namespace {

// Owns its pixels; rows() and mutableRows() give views into them, which hold only as long as the
// vector is neither replaced nor destroyed.
struct Image {
    Size size;
    // Counted in pixels, not bytes. It must stay declared before `pixels`, whose length is
    // computed from it: width 30 with padding 5 gives a stride of 35.
    std::ptrdiff_t stride = 0;
    std::vector<std::uint32_t> pixels;

    Image(Size s, std::ptrdiff_t padding = 0, std::uint32_t fill = 0)
        : size(s),
          stride(s.width + padding),
          pixels(static_cast<std::size_t>(stride) * s.height, fill) {}
    // `x` may run past the width up to the stride, which is how the padding test reaches the
    // padding.
    std::uint32_t& at(int x, int y) { return pixels[y * stride + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * stride + x]; }
    picture::PixelRows rows() const { return {pixels.data(), size, stride}; }
    picture::MutablePixelRows mutableRows() { return {pixels.data(), size, stride}; }
};

Image scaled(const Image& source, Size to) {
    Image target(to);
    picture::scaleByArea(source.rows(), target.mutableRows());
    return target;
}

Image photoLike(Size size) {
    Image image(size);
    // The generated pixels replace the vector whole, which fits because an image made without
    // padding has a stride equal to its width.
    image.pixels = fixtures::photoLikePixels(size);
    return image;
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
    // Most pairs make target pixels cover fractions of source pixels: from 40 to 17 columns each
    // takes in about 2.35, from 13 to 40 only 0.325.
    for (const auto& c : cases) {
        const Image source = photoLike(c.from);
        const Image target = scaled(source, c.to);
        // The largest error over all pixels and all four channels is kept, so a failure is
        // reported once for each pair of sizes.
        double worst = 0;
        for (int y = 0; y < c.to.height; ++y)
            for (int x = 0; x < c.to.width; ++x)
                for (int ch = 0; ch < 4; ++ch)
                    worst = std::max(
                        worst, std::abs(fixtures::channelOf(target.at(x, y), ch) -
                                        fixtures::exactAreaAverage(source.rows(), c.to, x, y, ch)));
        EXPECT_LE(worst, 1.0) << c.from.width << "x" << c.from.height << " to " << c.to.width << "x"
                              << c.to.height;
    }
}

TEST(ScaleByArea, PhotoLikePictureKeepsItsDetail) {
    // Both sides shrink by the same factor, about 1.465, so nearly every target pixel mixes partly
    // covered neighbours.
    const Size from{1500, 1125}, to{1024, 768};
    const Image source = photoLike(from);
    const Image target = scaled(source, to);
    const std::vector<std::uint32_t> exact = fixtures::exactlyScaled(source.rows(), to);
    // With a peak of 255, 40 dB allows a root mean square error of about 2.55 levels.
    EXPECT_GE(fixtures::psnr(target.rows(), {exact.data(), to, to.width}), 40.0);
}

TEST(ScaleByArea, OnePixelLinesKeepTheirMeanBrightness) {
    // Dropping pixels would turn the lines into bands of black and white (moiré);
    // averaging gives an even grey.
    for (const bool vertical : {false, true}) {
        Image source({1500, 1125});
        source.pixels = fixtures::onePixelLines(source.size, vertical);
        const Image target = scaled(source, {1024, 768});
        for (int y = 0; y < target.size.height; ++y)
            for (int x = 0; x < target.size.width; ++x) {
                const int level = fixtures::channelOf(target.at(x, y), 1);
                const double expected =
                    fixtures::exactAreaAverage(source.rows(), target.size, x, y, 1);
                // ASSERT ends the test at the first wrong pixel instead of reporting up to 786,432
                // of them.
                ASSERT_NEAR(level, expected, 1.0) << x << "," << y;
            }
        // The mean catches an overall shift in brightness. An odd count of 1125 rows cannot split
        // evenly between black and white, which moves it by about 0.1, well inside the tolerance
        // of 2.
        double mean = 0;
        for (int y = 0; y < target.size.height; ++y)
            for (int x = 0; x < target.size.width; ++x)
                mean += fixtures::channelOf(target.at(x, y), 1);
        mean /= double(target.size.width) * target.size.height;
        EXPECT_NEAR(mean, 127.5, 2.0) << (vertical ? "vertical" : "horizontal");
    }
}

TEST(ScaleByArea, StridesLeavePaddingAlone) {
    constexpr std::uint32_t kPadding = 0xDEADBEEF;
    // Everything starts as padding and only the visible 30 x 20 is painted grey, so a read beyond
    // a row's width would tint the result.
    Image source({30, 20}, 5, kPadding);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) source.at(x, y) = fixtures::grey(100);
    // The same size, a smaller and a larger one. The average of an even grey is that grey, so the
    // comparison can be exact.
    for (const Size to : {Size{30, 20}, Size{11, 7}, Size{45, 33}}) {
        Image target(to, 3, kPadding);
        picture::scaleByArea(source.rows(), target.mutableRows());
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x) ASSERT_EQ(target.at(x, y), fixtures::grey(100));
            // The three pixels behind each target row must still hold the fill value.
            for (int x = to.width; x < target.stride; ++x) ASSERT_EQ(target.at(x, y), kPadding);
        }
    }
}

TEST(ScaleByArea, EmptyOrShortStridesWriteNothing) {
    const Image source = photoLike({8, 8});
    Image target({4, 4}, 0, 7);
    const auto untouched = target.pixels;
    // The views are written out by hand, since rows() would give the image's own size and stride.
    // In turn: a source of width 0, a source stride of 7 for 8 pixels, a target stride of 3 for 4
    // pixels, a target of height 0.
    picture::scaleByArea({source.pixels.data(), {0, 8}, 8}, target.mutableRows());
    picture::scaleByArea({source.pixels.data(), {8, 8}, 7}, target.mutableRows());
    picture::scaleByArea(source.rows(), {target.pixels.data(), {4, 4}, 3});
    picture::scaleByArea(source.rows(), {target.pixels.data(), {4, 0}, 4});
    // One comparison covers all four calls: a write by any of them shows here.
    EXPECT_EQ(target.pixels, untouched);
}
