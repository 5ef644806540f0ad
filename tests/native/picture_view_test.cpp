/*
 * Checks the arithmetic that shows a picture in a small view as it would look on a whole screen.
 * The picture is first placed for the screen by its mode, then that rectangle is scaled into the
 * view's box. From the same view, planDecode works out which part of the picture is visible and
 * how small it may be decoded. Feeding that part back to placeInView gives the place where the
 * decoded pixels are drawn, so both must be given the same view.
 */
#include <gtest/gtest.h>

#include <string>

#include "picture/decode_plan.h"
#include "picture/picture_view.h"
#include "picture/placement.h"

using picture::PictureView;
using picture::Rect;
using picture::Size;

namespace {

std::string describe(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Each edge is scaled by itself, so neighbouring rectangles keep a common edge. For the single
// pixel, 959 * 48 / 1920 = 23.975 and 960 * 48 / 1920 = 24 both round to 24; the right edge is
// then pushed to 25 so that something remains. A rectangle that was empty before scaling is not
// widened. With no size to scale from, the rectangle comes back unchanged.
TEST(ScaleRect, EdgesRoundToTheNearestAndNothingShownVanishes) {
    const struct {
        const char* what;
        Rect r;
        Size from, to;
        Rect expected;
    } cases[] = {
        {"a quarter", {112, 84, 912, 684}, {1024, 768}, {256, 192}, {28, 21, 228, 171}},
        {"cut off above and left", {-1040, -960, 2960, 2040}, {1920, 1080}, {480, 270},
         {-260, -240, 740, 510}},
        // 112 * 343 / 1024 = 37.52 and 912 * 343 / 1024 = 305.48; halves go up, also
        // below zero: -2.5 becomes -2.
        {"to the nearest", {112, 84, 912, 684}, {1024, 768}, {343, 257}, {38, 28, 305, 229}},
        {"halves below zero", {-5, -5, 5, 5}, {100, 100}, {50, 50}, {-2, -2, 3, 3}},
        // One pixel of a 1920 x 1080 screen in a 48 x 27 view: 23.975 to 24.0 across,
        // 13.475 to 13.5 down.
        {"one pixel stays", {959, 539, 960, 540}, {1920, 1080}, {48, 27}, {24, 13, 25, 14}},
        {"one row stays", {0, 539, 1920, 540}, {1920, 1080}, {48, 27}, {0, 13, 48, 14}},
        {"empty stays empty", {960, 540, 960, 540}, {1920, 1080}, {48, 27}, {24, 14, 24, 14}},
        {"scaled up", {10, 10, 20, 30}, {100, 100}, {300, 200}, {30, 20, 60, 60}},
        {"the same size", {-3, 7, 11, 13}, {100, 100}, {100, 100}, {-3, 7, 11, 13}},
        {"no size to scale from", {1, 2, 3, 4}, {0, 0}, {100, 100}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        const Rect scaled = picture::scaleRect(c.r, c.from, c.to);
        EXPECT_EQ(scaled, c.expected) << c.what << ": got " << describe(scaled);
    }
}

constexpr Size kXga{1024, 768};
constexpr Size kFullHd{1920, 1080};

// A pane showing a screen: the show laid out for the screen, then shrunk with it.
TEST(PlaceInView, LaidOutForTheScreenAndScaledIntoTheBox) {
    const struct {
        const char* what;
        Size picture, screen, box;
        picture::PictureMode mode;
        Rect expected;
    } cases[] = {
        {"centred, whole on the screen", {800, 600}, kXga, {256, 192}, {}, {28, 21, 228, 171}},
        {"centred, larger than the screen", {4000, 3000}, kFullHd, {480, 270}, {},
         {-260, -240, 740, 510}},
        {"stretched", {800, 600}, kFullHd, {480, 270}, {.stretch = true}, {0, 0, 480, 270}},
        {"kept in proportion", {4000, 3000}, kFullHd, {480, 270}, {.keepProportions = true},
         {60, 0, 420, 270}},
        {"kept, smaller than the screen", {800, 600}, kFullHd, {480, 270},
         {.keepProportions = true}, {140, 60, 340, 210}},
        {"fitted", {800, 600}, kFullHd, {480, 270}, {.stretch = true, .keepProportions = true},
         {60, 0, 420, 270}},
        {"one pixel", {1, 1}, kFullHd, {48, 27}, {.keepProportions = true}, {24, 13, 25, 14}},
        {"a box larger than the screen", {800, 600}, kXga, {2048, 1536}, {},
         {224, 168, 1824, 1368}},
        {"no screen size: the box", {800, 600}, {0, 0}, {1024, 768}, {}, {112, 84, 912, 684}},
    };
    for (const auto& c : cases) {
        // The screen comes last in the view; when it is empty the box takes its place.
        const PictureView view{c.box, c.mode.stretch, c.mode.keepProportions, c.screen};
        // The part asked for is the whole picture, so the expected rectangle is not cut to the
        // box.
        const Rect placed = picture::placeInView(c.picture, view, {0, 0, c.picture.width, c.picture.height});
        EXPECT_EQ(placed, c.expected) << c.what << ": got " << describe(placed);
    }
}

// What is drawn is decoded at the smallest eighth that covers the view's pixels, not the
// screen's; a picture cut on the screen is cut alike and only its shown part decoded.
TEST(PlanDecode, AScaledViewDecodesForThePixelsItDraws) {
    const struct {
        const char* what;
        Size picture, screen, box;
        picture::PictureMode mode;
        bool scalable;
        picture::DecodePlan expected;
        Rect landsAt;
    } cases[] = {
        {"centred, at a quarter", {800, 600}, kXga, {256, 192}, {}, true,
         {2, {0, 0, 800, 600}, {200, 150}}, {28, 21, 228, 171}},
        {"centred, not scalable", {800, 600}, kXga, {256, 192}, {}, false,
         {8, {0, 0, 800, 600}, {800, 600}}, {28, 21, 228, 171}},
        {"the middle of a larger picture at a quarter", {4000, 3000}, kFullHd, {480, 270}, {}, true,
         {2, {1040, 960, 2960, 2040}, {480, 270}}, {0, 0, 480, 270}},
        {"the middle, not scalable", {4000, 3000}, kFullHd, {480, 270}, {}, false,
         {8, {1040, 960, 2960, 2040}, {1920, 1080}}, {0, 0, 480, 270}},
        // Cut by one pixel on each side: the part still fills the box to its last row.
        {"cut by a pixel", {1027, 771}, kXga, {512, 384}, {}, true,
         {4, {1, 1, 1025, 769}, {512, 384}}, {0, 0, 512, 384}},
        {"stretched", {4000, 3000}, kFullHd, {480, 270}, {.stretch = true}, true,
         {1, {0, 0, 4000, 3000}, {500, 375}}, {0, 0, 480, 270}},
        {"kept in proportion", {4000, 3000}, kFullHd, {480, 270}, {.keepProportions = true}, true,
         {1, {0, 0, 4000, 3000}, {500, 375}}, {60, 0, 420, 270}},
        // Shown 360 x 270, which a quarter covers and an eighth does not.
        {"kept, at a quarter", {1600, 1200}, kFullHd, {480, 270}, {.keepProportions = true},
         true, {2, {0, 0, 1600, 1200}, {400, 300}}, {60, 0, 420, 270}},
        {"a box larger than the screen", {800, 600}, kXga, {2048, 1536}, {}, true,
         {8, {0, 0, 800, 600}, {800, 600}}, {224, 168, 1824, 1368}},
        {"one pixel", {1, 1}, kFullHd, {48, 27}, {.keepProportions = true}, true,
         {8, {0, 0, 1, 1}, {1, 1}}, {24, 13, 25, 14}},
    };
    for (const auto& c : cases) {
        const PictureView view{c.box, c.mode.stretch, c.mode.keepProportions, c.screen};
        // A picture that is not scalable gets 8 eighths but the same part, so cutting still saves
        // pixels.
        const picture::DecodePlan plan = picture::planDecode(c.picture, view, c.scalable);
        EXPECT_EQ(plan, c.expected) << c.what << ": got " << plan.eighths << "/8 of "
                                    << describe(plan.part) << " into " << plan.output.width
                                    << "x" << plan.output.height;
        // For the cut pictures the part lands exactly on the box, where the whole picture would
        // reach beyond it.
        const Rect landsAt = picture::placeInView(c.picture, view, plan.part);
        EXPECT_EQ(landsAt, c.landsAt) << c.what << ": lands at " << describe(landsAt);
    }
}

}  // namespace
