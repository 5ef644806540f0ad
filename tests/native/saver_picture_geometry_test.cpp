#include <gtest/gtest.h>

#include <string>

#include "picture/decode_plan.h"
#include "picture/gradient_bands.h"
#include "picture/picture_view.h"
#include "picture/placement.h"

using picture::Rect;
using picture::Size;

std::string describe(picture::PictureMode mode) {
    return std::string(mode.stretch ? "stretch" : "") + (mode.keepProportions ? " keep" : "");
}

constexpr picture::PictureMode kCentred{};
constexpr picture::PictureMode kStretched{.stretch = true};
constexpr picture::PictureMode kKept{.keepProportions = true};
constexpr picture::PictureMode kFitted{.stretch = true, .keepProportions = true};

// Where a view laid out for its own box puts the whole picture.
Rect placedWhole(Size picture, Size area, picture::PictureMode mode) {
    const picture::PictureView view{area, mode.stretch, mode.keepProportions, area};
    return picture::placeInView(picture, view, {0, 0, picture.width, picture.height});
}

// The preview's screen in its pane: the screen's shape, as large as fits, centred.
TEST(Letterbox, TheLargestRectangleOfTheScreensShapeCentredInTheArea) {
    const struct {
        Size shape, area;
        Rect expected;
    } cases[] = {
        {{1920, 1080}, {360, 257}, {0, 27, 360, 230}},   // bars above and below
        {{1920, 1080}, {640, 200}, {142, 0, 498, 200}},  // bars left and right
        {{1024, 768}, {512, 384}, {0, 0, 512, 384}},     // the same shape: no bars
        {{1080, 1920}, {400, 400}, {87, 0, 312, 400}},   // a screen turned upright
        {{1920, 1080}, {0, 0}, {0, 0, 0, 0}},            // a pane with no room
        {{0, 0}, {300, 200}, {0, 0, 300, 200}},          // no screen size known
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture::letterbox(c.shape, c.area), c.expected)
            << c.shape.width << "x" << c.shape.height << " in " << c.area.width << "x"
            << c.area.height;
}

TEST(PlacePicture, CentredAndStretched) {
    const struct {
        Size picture, area;
        picture::PictureMode mode;
        Rect expected;
    } cases[] = {
        // Larger than the screen: 288 cut off left and right, 216 top and bottom.
        {{1600, 1200}, {1024, 768}, kCentred, {-288, -216, 1312, 984}},
        {{300, 100}, {1024, 768}, kCentred, {362, 334, 662, 434}},
        {{301, 101}, {1024, 768}, kCentred, {361, 333, 662, 434}},
        // Odd overhang: truncation toward zero puts the extra pixel on the right.
        {{1025, 769}, {1024, 768}, kCentred, {0, 0, 1025, 769}},
        {{1027, 771}, {1024, 768}, kCentred, {-1, -1, 1026, 770}},
        {{300, 100}, {1024, 768}, kStretched, {0, 0, 1024, 768}},
        {{1600, 1200}, {152, 112}, kStretched, {0, 0, 152, 112}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture::placePicture(c.picture, c.area, c.mode), c.expected)
            << c.picture.width << "x" << c.picture.height << " " << describe(c.mode);
        EXPECT_EQ(placedWhole(c.picture, c.area, c.mode), c.expected)
            << "laid out for its own box: " << c.picture.width << "x" << c.picture.height << " "
            << describe(c.mode);
    }
}

// Keep proportions: never cut, never out of shape; only with Stretch also scaled up.
TEST(PlacePicture, KeptInProportionFitsWholeAndCentred) {
    constexpr Size kScreen{1920, 1080};
    constexpr Size kPortrait{1080, 1920};
    const struct {
        const char* what;
        Size picture, area;
        picture::PictureMode mode;
        Rect expected;
    } cases[] = {
        {"larger", {4000, 3000}, kScreen, kCentred, {-1040, -960, 2960, 2040}},
        {"larger", {4000, 3000}, kScreen, kStretched, {0, 0, 1920, 1080}},
        {"larger", {4000, 3000}, kScreen, kKept, {240, 0, 1680, 1080}},
        {"larger", {4000, 3000}, kScreen, kFitted, {240, 0, 1680, 1080}},
        {"smaller", {800, 600}, kScreen, kCentred, {560, 240, 1360, 840}},
        {"smaller", {800, 600}, kScreen, kStretched, {0, 0, 1920, 1080}},
        {"smaller", {800, 600}, kScreen, kKept, {560, 240, 1360, 840}},
        {"smaller", {800, 600}, kScreen, kFitted, {240, 0, 1680, 1080}},
        {"wider only", {3000, 500}, kScreen, kCentred, {-540, 290, 2460, 790}},
        {"wider only", {3000, 500}, kScreen, kKept, {0, 380, 1920, 700}},
        {"wider only", {3000, 500}, kScreen, kFitted, {0, 380, 1920, 700}},
        {"taller only", {600, 2000}, kScreen, kCentred, {660, -460, 1260, 1540}},
        {"taller only", {600, 2000}, kScreen, kKept, {798, 0, 1122, 1080}},
        {"portrait monitor", {4000, 3000}, kPortrait, kKept, {0, 555, 1080, 1365}},
        {"portrait monitor", {800, 600}, kPortrait, kKept, {140, 660, 940, 1260}},
        {"portrait monitor", {800, 600}, kPortrait, kFitted, {0, 555, 1080, 1365}},
        {"portrait photo", {3000, 4000}, kScreen, kKept, {555, 0, 1365, 1080}},
        {"the screen's size", kScreen, kScreen, kKept, {0, 0, 1920, 1080}},
        {"the screen's size", kScreen, kScreen, kFitted, {0, 0, 1920, 1080}},
        {"half the screen", {960, 540}, kScreen, kFitted, {0, 0, 1920, 1080}},
        {"one pixel wider", {1921, 1080}, kScreen, kKept, {0, 0, 1920, 1079}},
        {"one pixel narrower", {1919, 1080}, kScreen, kKept, {0, 0, 1919, 1080}},
        {"one pixel narrower", {1919, 1080}, kScreen, kFitted, {0, 0, 1919, 1080}},
        {"one pixel", {1, 1}, kScreen, kFitted, {420, 0, 1500, 1080}},
        {"one pixel", {1, 1}, kScreen, kKept, {959, 539, 960, 540}},
        // A side that rounds to nothing keeps one pixel.
        {"one row", {10000, 1}, kScreen, kKept, {0, 539, 1920, 540}},
        {"one column", {1, 10000}, kScreen, kKept, {959, 0, 960, 1080}},
        {"rounded to the nearest", {1000, 3}, kScreen, kFitted, {0, 537, 1920, 543}},
        {"one-pixel area", {4000, 3000}, {1, 1}, kKept, {0, 0, 1, 1}},
        {"empty picture", {0, 0}, kScreen, kKept, {960, 540, 960, 540}},
        {"empty area", {4000, 3000}, {0, 0}, kKept, {-2000, -1500, 2000, 1500}},
    };
    for (const auto& c : cases) {
        const Rect placed = picture::placePicture(c.picture, c.area, c.mode);
        EXPECT_EQ(placed, c.expected)
            << c.what << ": " << c.picture.width << "x" << c.picture.height << " in "
            << c.area.width << "x" << c.area.height << " " << describe(c.mode) << ": got "
            << placed.left << "," << placed.top << "-" << placed.right << "," << placed.bottom;
        EXPECT_EQ(placedWhole(c.picture, c.area, c.mode), c.expected)
            << "laid out for its own box: " << c.what;
    }
}

TEST(PlanDecode, ScaleAndCutFollowWhatIsShown) {
    constexpr Size kScreen{1024, 768};
    constexpr Size kPreview{152, 112};
    constexpr Size kWide{1920, 1080};
    const struct {
        Size picture, box;
        picture::PictureMode mode;
        bool scalable;
        picture::DecodePlan expected;
    } cases[] = {
        // Stretched: the smallest eighth whose output still covers the box, whole.
        {{4000, 3000}, kScreen, kStretched, true, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {{6000, 4000}, kScreen, kStretched, true, {2, {0, 0, 6000, 4000}, {1500, 1000}}},
        {{2304, 1728}, kScreen, kStretched, true, {4, {0, 0, 2304, 1728}, {1152, 864}}},
        {{8192, 6144}, kScreen, kStretched, true, {1, {0, 0, 8192, 6144}, {1024, 768}}},
        // One side decides: tall and narrow needs more than its height asks for.
        {{1100, 6000}, kScreen, kStretched, true, {8, {0, 0, 1100, 6000}, {1100, 6000}}},
        // Odd sizes round up, as the decoder does: 8191 / 8 gives 1024.
        {{8191, 6143}, kScreen, kStretched, true, {1, {0, 0, 8191, 6143}, {1024, 768}}},
        {{8183, 6143}, kScreen, kStretched, true, {2, {0, 0, 8183, 6143}, {2046, 1536}}},
        // The preview: the smallest scale already covers it.
        {{4000, 3000}, kPreview, kStretched, true, {1, {0, 0, 4000, 3000}, {500, 375}}},
        {{1024, 768}, kPreview, kStretched, true, {2, {0, 0, 1024, 768}, {256, 192}}},
        {{600, 450}, kPreview, kStretched, true, {3, {0, 0, 600, 450}, {225, 169}}},
        // Smaller than the box, stretched up: nothing to save.
        {{300, 100}, kScreen, kStretched, true, {8, {0, 0, 300, 100}, {300, 100}}},
        // A decoder that cannot scale decodes stretched pictures whole.
        {{4000, 3000}, kScreen, kStretched, false, {8, {0, 0, 4000, 3000}, {4000, 3000}}},
        // Centred: only the rows and columns the screen shows, never scaled.
        {{4000, 3000}, kScreen, kCentred, true, {8, {1488, 1116, 2512, 1884}, kScreen}},
        {{1600, 1200}, kScreen, kCentred, false, {8, {288, 216, 1312, 984}, kScreen}},
        {{1027, 771}, kScreen, kCentred, true, {8, {1, 1, 1025, 769}, kScreen}},
        {{1025, 769}, kScreen, kCentred, true, {8, {0, 0, 1024, 768}, kScreen}},
        // Larger in one direction only: cut in that one.
        {{3000, 500}, kScreen, kCentred, true, {8, {988, 0, 2012, 500}, {1024, 500}}},
        // Smaller than the screen, or its size: whole.
        {{300, 100}, kScreen, kCentred, true, {8, {0, 0, 300, 100}, {300, 100}}},
        {kScreen, kScreen, kCentred, true, {8, {0, 0, 1024, 768}, kScreen}},
        {{4000, 3000}, kPreview, kCentred, true, {8, {1924, 1444, 2076, 1556}, kPreview}},
        // Kept in proportion: whole, at the smallest eighth that covers the size it is
        // shown at (1440 x 1080 on a 1920 x 1080 screen).
        {{4000, 3000}, kWide, kKept, true, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {{4000, 3000}, kWide, kFitted, true, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {{4000, 3000}, kWide, kKept, false, {8, {0, 0, 4000, 3000}, {4000, 3000}}},
        {{4000, 3000}, kScreen, kKept, true, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {{6000, 4000}, kWide, kKept, true, {3, {0, 0, 6000, 4000}, {2250, 1500}}},
        {{3000, 4000}, kWide, kKept, true, {3, {0, 0, 3000, 4000}, {1125, 1500}}},
        {{8192, 6144}, kWide, kKept, true, {2, {0, 0, 8192, 6144}, {2048, 1536}}},
        // One pixel too wide: shown 1920 x 1079, which no smaller eighth covers.
        {{1921, 1080}, kWide, kKept, true, {8, {0, 0, 1921, 1080}, {1921, 1080}}},
        // Smaller: at its own size, or scaled up from it.
        {{800, 600}, kWide, kKept, true, {8, {0, 0, 800, 600}, {800, 600}}},
        {{800, 600}, kWide, kFitted, true, {8, {0, 0, 800, 600}, {800, 600}}},
        // The preview keeps proportions too: 149 x 112 of a 4000 x 3000 photo.
        {{4000, 3000}, kPreview, kFitted, true, {1, {0, 0, 4000, 3000}, {500, 375}}},
    };
    for (const auto& c : cases) {
        const picture::DecodePlan plan =
            picture::planDecode(c.picture, {c.box, c.mode.stretch, c.mode.keepProportions},
                                c.scalable);
        EXPECT_EQ(plan, c.expected)
            << c.picture.width << "x" << c.picture.height << " in " << c.box.width << "x"
            << c.box.height << " " << describe(c.mode) << " scalable " << c.scalable << ": got "
            << plan.eighths << "/8 " << plan.part.left << "," << plan.part.top << "-"
            << plan.part.right << "," << plan.part.bottom;
        // Laid out for the box itself, named or not, a view plans as before.
        const picture::PictureView laidOut{c.box, c.mode.stretch, c.mode.keepProportions, c.box};
        EXPECT_EQ(picture::planDecode(c.picture, laidOut, c.scalable), c.expected)
            << "laid out for its own box: " << c.picture.width << "x" << c.picture.height << " in "
            << c.box.width << "x" << c.box.height << " " << describe(c.mode);
    }
}

TEST(GradientBands, BlackToWhiteOverTheScreen) {
    const auto bands = picture::gradientBands(0x000000, 0xFFFFFF, 768);
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_EQ(bands.front(), (picture::GradientBand{0, 3, 0x000000}));
    EXPECT_EQ(bands.back(), (picture::GradientBand{765, 768, 0xFFFFFF}));
    for (std::size_t i = 1; i < bands.size(); ++i) {
        ASSERT_EQ(bands[i].top, bands[i - 1].bottom) << "bands must not leave gaps";
        ASSERT_GT(bands[i].color & 0xFF, bands[i - 1].color & 0xFF) << "grey rises downwards";
    }
}

TEST(GradientBands, ChannelsMoveIndependentlyAndHeightLimitsBands) {
    // Red falls while blue rises; fewer rows than colour steps gives one band per row.
    const auto bands = picture::gradientBands(0x0000FF, 0xFF0000, 3);
    EXPECT_EQ(bands, (std::vector<picture::GradientBand>{
                         {0, 1, 0x0000FF}, {1, 2, 0x7F0080}, {2, 3, 0xFF0000}}));
}

TEST(GradientBands, EqualColoursGiveOnePlainBand) {
    EXPECT_EQ(picture::gradientBands(0x123456, 0x123456, 768),
              (std::vector<picture::GradientBand>{{0, 768, 0x123456}}));
    EXPECT_EQ(picture::gradientBands(0xFF123456, 0x00123456, 10).size(), 1u)
        << "the top byte is not a colour";
    EXPECT_TRUE(picture::gradientBands(0, 0xFFFFFF, 0).empty());
}
