#include <gtest/gtest.h>

#include "ui/geometry/gradient_bands.h"
#include "ui/geometry/placement.h"
#include "ui/geometry/tiling.h"

using ui::Rect;
using ui::Size;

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
        EXPECT_EQ(ui::placePicture(c.picture, c.area, c.stretch), c.expected)
            << c.picture.width << "x" << c.picture.height << " stretch " << c.stretch;
    }
}

TEST(TileRects, SixtyFourSquareFillsScreenExactly) {
    const auto tiles = ui::tileRects({64, 64}, {1024, 768});
    ASSERT_EQ(tiles.size(), 16u * 12u);
    EXPECT_EQ(tiles.front(), (Rect{0, 0, 64, 64}));
    EXPECT_EQ(tiles[15], (Rect{960, 0, 1024, 64}));
    EXPECT_EQ(tiles.back(), (Rect{960, 704, 1024, 768}));
}

TEST(TileRects, LastColumnAndRowAreCut) {
    const auto tiles = ui::tileRects({1000, 500}, {1024, 768});
    EXPECT_EQ(
        tiles,
        (std::vector<Rect>{
            {0, 0, 1000, 500}, {1000, 0, 1024, 500}, {0, 500, 1000, 768}, {1000, 500, 1024, 768}}));
}

TEST(TileRects, NothingForEmptyTileOrArea) {
    EXPECT_TRUE(ui::tileRects({0, 64}, {1024, 768}).empty());
    EXPECT_TRUE(ui::tileRects({64, 64}, {0, 768}).empty());
}

TEST(GradientBands, BlackToWhiteOverTheScreen) {
    const auto bands = ui::gradientBands(0x000000, 0xFFFFFF, 768);
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_EQ(bands.front(), (ui::GradientBand{0, 3, 0x000000}));
    EXPECT_EQ(bands.back(), (ui::GradientBand{765, 768, 0xFFFFFF}));
    for (std::size_t i = 1; i < bands.size(); ++i) {
        ASSERT_EQ(bands[i].top, bands[i - 1].bottom) << "bands must not leave gaps";
        ASSERT_GT(bands[i].color & 0xFF, bands[i - 1].color & 0xFF) << "grey rises downwards";
    }
}

TEST(GradientBands, ChannelsMoveIndependentlyAndHeightLimitsBands) {
    // Red falls while blue rises; fewer rows than colour steps gives one band per row.
    const auto bands = ui::gradientBands(0x0000FF, 0xFF0000, 3);
    EXPECT_EQ(bands, (std::vector<ui::GradientBand>{
                         {0, 1, 0x0000FF}, {1, 2, 0x7F0080}, {2, 3, 0xFF0000}}));
}

TEST(GradientBands, EqualColoursGiveOnePlainBand) {
    EXPECT_EQ(ui::gradientBands(0x123456, 0x123456, 768),
              (std::vector<ui::GradientBand>{{0, 768, 0x123456}}));
    EXPECT_EQ(ui::gradientBands(0xFF123456, 0x00123456, 10).size(), 1u)
        << "the top byte is not a colour";
    EXPECT_TRUE(ui::gradientBands(0, 0xFFFFFF, 0).empty());
}
