// The sizes a photo is stored at.
#include "authoring/fit_size.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

using picture::Size;

// One scale, the smaller of the two ratios, applies to both sides: 6000x4000 in 3840x2160 gives
// 0.64 and 0.54, so the result is 3240x2160. Rounding takes 1000 * 500 / 1001 = 499.5 to 500, but
// a side stays at least 1, where 1 * 0.01 would give 0.
TEST(FitSize, ScalesDownToFitKeepingProportions) {
    const struct {
        const char* name;
        Size picture, box, fitted;
    } cases[] = {
        {"wider than the box", {6000, 4000}, {3840, 2160}, {3240, 2160}},
        {"panorama", {12000, 2000}, {3840, 2160}, {3840, 640}},
        {"taller than the box", {3000, 4000}, {3840, 2160}, {1620, 2160}},
        {"smaller", {1920, 1080}, {3840, 2160}, {1920, 1080}},
        {"exact", {3840, 2160}, {3840, 2160}, {3840, 2160}},
        {"one side exact, the other over", {3840, 2200}, {3840, 2160}, {3770, 2160}},
        {"rounded to the nearest pixel", {1001, 1000}, {500, 500}, {500, 500}},
        {"a line never vanishes", {10000, 1}, {100, 100}, {100, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(fittedSize(c.picture, c.box), c.fitted) << c.name;
}

// The whole text must match: two numbers above 0 with one x or X between them, no sign or space,
// and 65501 is already too large.
TEST(FitSize, ParsesWidthByHeight) {
    const struct {
        const char* text;
        std::optional<Size> box;
    } cases[] = {
        {"3840x2160", Size{3840, 2160}}, {"800X600", Size{800, 600}}, {"1x1", Size{1, 1}},
        {"3840", std::nullopt},          {"0x100", std::nullopt},     {"100x", std::nullopt},
        {"x100", std::nullopt},          {"-5x100", std::nullopt},    {"100x100x1", std::nullopt},
        {"65501x10", std::nullopt},      {" 100x100", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseFitBox(c.text), c.box) << c.text;
}

}  // namespace
}  // namespace authoring
