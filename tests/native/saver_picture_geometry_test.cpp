#include <gtest/gtest.h>

#include "picture/decode_plan.h"
#include "picture/gradient_bands.h"
#include "picture/placement.h"
#include "picture/tiling.h"

using picture::Rect;
using picture::Size;

TEST(PlacePicture, CentredAndStretched) {
    const struct {
        Size picture, area;
        bool stretch;
        Rect expected;
    } cases[] = {
        // Larger than the screen: 288 cut off left and right, 216 top and bottom.
        {{1600, 1200}, {1024, 768}, false, {-288, -216, 1312, 984}},
        {{300, 100}, {1024, 768}, false, {362, 334, 662, 434}},
        {{301, 101}, {1024, 768}, false, {361, 333, 662, 434}},
        // Odd overhang: truncation toward zero puts the extra pixel on the right.
        {{1025, 769}, {1024, 768}, false, {0, 0, 1025, 769}},
        {{1027, 771}, {1024, 768}, false, {-1, -1, 1026, 770}},
        {{300, 100}, {1024, 768}, true, {0, 0, 1024, 768}},
        {{1600, 1200}, {152, 112}, true, {0, 0, 152, 112}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture::placePicture(c.picture, c.area, c.stretch), c.expected)
            << c.picture.width << "x" << c.picture.height << " stretch " << c.stretch;
    }
}

TEST(PlanDecode, ScaleAndCutFollowWhatIsShown) {
    constexpr Size kScreen{1024, 768};
    constexpr Size kPreview{152, 112};
    const struct {
        Size picture, box;
        bool stretch, scalable;
        picture::DecodePlan expected;
    } cases[] = {
        // Stretched: the smallest eighth whose output still covers the box, whole.
        {{4000, 3000}, kScreen, true, true, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {{6000, 4000}, kScreen, true, true, {2, {0, 0, 6000, 4000}, {1500, 1000}}},
        {{2304, 1728}, kScreen, true, true, {4, {0, 0, 2304, 1728}, {1152, 864}}},
        {{8192, 6144}, kScreen, true, true, {1, {0, 0, 8192, 6144}, {1024, 768}}},
        // One side decides: tall and narrow needs more than its height asks for.
        {{1100, 6000}, kScreen, true, true, {8, {0, 0, 1100, 6000}, {1100, 6000}}},
        // Odd sizes round up, as the decoder does: 8191 / 8 gives 1024.
        {{8191, 6143}, kScreen, true, true, {1, {0, 0, 8191, 6143}, {1024, 768}}},
        {{8183, 6143}, kScreen, true, true, {2, {0, 0, 8183, 6143}, {2046, 1536}}},
        // The preview: the smallest scale already covers it.
        {{4000, 3000}, kPreview, true, true, {1, {0, 0, 4000, 3000}, {500, 375}}},
        {{1024, 768}, kPreview, true, true, {2, {0, 0, 1024, 768}, {256, 192}}},
        {{600, 450}, kPreview, true, true, {3, {0, 0, 600, 450}, {225, 169}}},
        // Smaller than the box, stretched up: nothing to save.
        {{300, 100}, kScreen, true, true, {8, {0, 0, 300, 100}, {300, 100}}},
        // A decoder that cannot scale decodes stretched pictures whole.
        {{4000, 3000}, kScreen, true, false, {8, {0, 0, 4000, 3000}, {4000, 3000}}},
        // Centred: only the rows and columns the screen shows, never scaled.
        {{4000, 3000}, kScreen, false, true, {8, {1488, 1116, 2512, 1884}, kScreen}},
        {{1600, 1200}, kScreen, false, false, {8, {288, 216, 1312, 984}, kScreen}},
        {{1027, 771}, kScreen, false, true, {8, {1, 1, 1025, 769}, kScreen}},
        {{1025, 769}, kScreen, false, true, {8, {0, 0, 1024, 768}, kScreen}},
        // Larger in one direction only: cut in that one.
        {{3000, 500}, kScreen, false, true, {8, {988, 0, 2012, 500}, {1024, 500}}},
        // Smaller than the screen, or its size: whole.
        {{300, 100}, kScreen, false, true, {8, {0, 0, 300, 100}, {300, 100}}},
        {kScreen, kScreen, false, true, {8, {0, 0, 1024, 768}, kScreen}},
        {{4000, 3000}, kPreview, false, true, {8, {1924, 1444, 2076, 1556}, kPreview}},
    };
    for (const auto& c : cases) {
        const picture::DecodePlan plan =
            picture::planDecode(c.picture, {c.box, c.stretch}, c.scalable);
        EXPECT_EQ(plan, c.expected)
            << c.picture.width << "x" << c.picture.height << " in " << c.box.width << "x"
            << c.box.height << " stretch " << c.stretch << " scalable " << c.scalable << ": got "
            << plan.eighths << "/8 " << plan.part.left << "," << plan.part.top << "-"
            << plan.part.right << "," << plan.part.bottom;
    }
}

TEST(TileRects, SixtyFourSquareFillsScreenExactly) {
    const auto tiles = picture::tileRects({64, 64}, {1024, 768});
    ASSERT_EQ(tiles.size(), 16u * 12u);
    EXPECT_EQ(tiles.front(), (Rect{0, 0, 64, 64}));
    EXPECT_EQ(tiles[15], (Rect{960, 0, 1024, 64}));
    EXPECT_EQ(tiles.back(), (Rect{960, 704, 1024, 768}));
}

TEST(TileRects, LastColumnAndRowAreCut) {
    const auto tiles = picture::tileRects({1000, 500}, {1024, 768});
    EXPECT_EQ(
        tiles,
        (std::vector<Rect>{
            {0, 0, 1000, 500}, {1000, 0, 1024, 500}, {0, 500, 1000, 768}, {1000, 500, 1024, 768}}));
}

TEST(TileRects, NothingForEmptyTileOrArea) {
    EXPECT_TRUE(picture::tileRects({0, 64}, {1024, 768}).empty());
    EXPECT_TRUE(picture::tileRects({64, 64}, {0, 768}).empty());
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
