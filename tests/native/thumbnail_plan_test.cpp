#include "picture/thumbnail_plan.h"

#include <gtest/gtest.h>

namespace {

using picture::Size;

constexpr Size kBox{64, 48};

TEST(ThumbnailPlan, BoxFollowsTheDpi) {
    EXPECT_EQ(picture::thumbnailBox(96), (Size{64, 48}));
    EXPECT_EQ(picture::thumbnailBox(144), (Size{96, 72}));
    EXPECT_EQ(picture::thumbnailBox(192), (Size{128, 96}));
}

// Shrunk to fit whole with proportions kept; small pictures are not blown up.
TEST(ThumbnailPlan, SizeFitsTheBox) {
    const struct {
        Size picture, thumbnail;
    } cases[] = {
        {{4000, 3000}, {64, 48}},  // the box's proportions
        {{6000, 4000}, {64, 43}},  // wider: width bounds, rounded
        {{3000, 4000}, {36, 48}},  // portrait: height bounds
        {{20000, 10}, {64, 1}},    // a sliver keeps a row
        {{32, 32}, {32, 32}},      // an icon at its own size
        {{64, 48}, {64, 48}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture::thumbnailSize(c.picture, kBox), c.thumbnail)
            << c.picture.width << " x " << c.picture.height;
}

// A 12 MP JPEG decodes at 1/8 (500 x 375), never below the thumbnail; other decoders
// decode whole.
TEST(ThumbnailPlan, DecodeScalesJpegsDownInEighths) {
    const auto jpeg = picture::thumbnailDecodePlan({4000, 3000}, kBox, true);
    EXPECT_EQ(jpeg.eighths, 1);
    EXPECT_EQ(jpeg.output, (Size{500, 375}));
    const auto near = picture::thumbnailDecodePlan({100, 75}, kBox, true);
    EXPECT_EQ(near.eighths, 6);  // 75 x 57; 5/8 would give 63 x 47, short of 64 x 48
    EXPECT_EQ(near.output, (Size{75, 57}));
    const auto bitmap = picture::thumbnailDecodePlan({4000, 3000}, kBox, false);
    EXPECT_EQ(bitmap.eighths, 8);
    EXPECT_EQ(bitmap.output, (Size{4000, 3000}));
    EXPECT_EQ(picture::thumbnailDecodePlan({32, 32}, kBox, true), picture::wholePicture({32, 32}));
}

TEST(ThumbnailPlan, EmbeddedThumbnailServesWhenLargeEnoughAndUnpadded) {
    const struct {
        Size embedded, picture;
        bool serves;
    } cases[] = {
        {{160, 120}, {4000, 3000}, true},
        {{160, 107}, {6000, 4000}, true},   // rounded proportions
        {{160, 120}, {6000, 4000}, false},  // padded with bars to 4:3
        {{120, 160}, {3000, 4000}, true},
        {{160, 120}, {3000, 4000}, false},  // the other way round
        {{48, 36}, {4000, 3000}, false},    // fewer pixels than the thumbnail
        {{64, 48}, {4000, 3000}, true},
        {{0, 0}, {4000, 3000}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture::embeddedThumbnailServes(c.embedded, c.picture, kBox), c.serves)
            << c.embedded.width << " x " << c.embedded.height << " for " << c.picture.width
            << " x " << c.picture.height;
}

}  // namespace
