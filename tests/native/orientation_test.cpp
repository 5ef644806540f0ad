#include "picture/orientation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/decode_plan.h"

using picture::DecodePlan;
using picture::Orientation;
using picture::Point;
using picture::Rect;
using picture::Size;

namespace {

constexpr Orientation kAll[] = {Orientation::Upright,     Orientation::Mirrored,
                                Orientation::Turned180,   Orientation::MirroredUpsideDown,
                                Orientation::Transposed,  Orientation::TurnedRight,
                                Orientation::Transversed, Orientation::TurnedLeft};

}  // namespace

TEST(Orientation, EachPutsItsCornersWhereTheValueSays) {
    // A stored picture of 4 x 3; the stored corners that the shown picture's top-left and
    // top-right pixels come from.
    constexpr Size kStored{4, 3};
    const struct {
        Orientation orientation;
        Size shown;
        Point topLeft, topRight;
    } cases[] = {
        {Orientation::Upright, {4, 3}, {0, 0}, {3, 0}},
        {Orientation::Mirrored, {4, 3}, {3, 0}, {0, 0}},
        {Orientation::Turned180, {4, 3}, {3, 2}, {0, 2}},
        {Orientation::MirroredUpsideDown, {4, 3}, {0, 2}, {3, 2}},
        {Orientation::Transposed, {3, 4}, {0, 0}, {0, 2}},
        // Stored row 0 is the shown right edge, stored column 0 the top.
        {Orientation::TurnedRight, {3, 4}, {0, 2}, {0, 0}},
        {Orientation::Transversed, {3, 4}, {3, 2}, {3, 0}},
        // Stored row 0 is the shown left edge, stored column 0 the bottom.
        {Orientation::TurnedLeft, {3, 4}, {3, 0}, {3, 2}},
    };
    for (const auto& c : cases) {
        const auto value = static_cast<int>(c.orientation);
        EXPECT_EQ(picture::shownSize(kStored, c.orientation), c.shown) << value;
        const Orientation back = picture::inverseOf(c.orientation);
        EXPECT_EQ(picture::storedPoint(picture::storedPoint({1, 2}, kStored, c.orientation),
                                       c.shown, back),
                  (Point{1, 2}))
            << value;
        EXPECT_EQ(picture::storedPoint({0, 0}, kStored, c.orientation), c.topLeft) << value;
        EXPECT_EQ(picture::storedPoint({c.shown.width - 1, 0}, kStored, c.orientation), c.topRight)
            << value;
    }
}

TEST(Orientation, RectanglesAndPixelsTurnAsPointsDo) {
    constexpr Size kStored{5, 3};
    constexpr std::size_t kFromStride = 7;
    constexpr std::size_t kToStride = 6;
    std::vector<std::uint32_t> stored(kFromStride * 3, 0xDEAD);
    for (int y = 0; y < kStored.height; ++y) {
        for (int x = 0; x < kStored.width; ++x)
            stored[static_cast<std::size_t>(y) * kFromStride + static_cast<std::size_t>(x)] =
                static_cast<std::uint32_t>(y * 10 + x);
    }
    for (const Orientation orientation : kAll) {
        SCOPED_TRACE(static_cast<int>(orientation));
        const Size shown = picture::shownSize(kStored, orientation);
        // Whole, and in bands of two rows and one, as a decoder hands them over.
        std::vector<std::uint32_t> turned(kToStride * 5, 0xBEEF);
        picture::turnPixels(stored, kStored, kFromStride, turned, kToStride, orientation);
        std::vector<std::uint32_t> inBands(turned.size(), 0xBEEF);
        picture::turnRows(stored, kFromStride, kStored, 0, 2, inBands, kToStride, orientation);
        picture::turnRows(std::span(stored).subspan(2 * kFromStride), kFromStride, kStored, 2, 1,
                          inBands, kToStride, orientation);
        EXPECT_EQ(inBands, turned);
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const Point at = picture::storedPoint({x, y}, kStored, orientation);
                EXPECT_EQ(
                    turned[static_cast<std::size_t>(y) * kToStride + static_cast<std::size_t>(x)],
                    static_cast<std::uint32_t>(at.y * 10 + at.x));
            }
            // Beyond the row: untouched.
            EXPECT_EQ(turned[static_cast<std::size_t>(y) * kToStride + kToStride - 1], 0xBEEFu);
        }
        // A rectangle maps to the one that holds exactly its points.
        const Rect part{1, 1, 3, 2};
        const Rect mapped = picture::storedRect(part, kStored, orientation);
        EXPECT_EQ(mapped.width() * mapped.height(), part.width() * part.height());
        for (int y = part.top; y < part.bottom; ++y) {
            for (int x = part.left; x < part.right; ++x) {
                const Point at = picture::storedPoint({x, y}, kStored, orientation);
                EXPECT_TRUE(at.x >= mapped.left && at.x < mapped.right && at.y >= mapped.top &&
                            at.y < mapped.bottom);
            }
        }
    }
}

TEST(Orientation, DecodePlansCoverWhatTheTurnedPictureShows) {
    // A 4000 x 3000 photo taken upright is stored lying: shown 3000 x 4000 with values 5-8.
    constexpr Size kStored{4000, 3000};
    constexpr Size kScreen{1024, 768};
    const struct {
        Orientation orientation;
        picture::PictureMode mode;
        DecodePlan expected;
    } cases[] = {
        // Stretched: the whole picture at the smallest eighth that still covers the screen
        // (3 eighths whether it stands or lies), the output turned back.
        {Orientation::Upright, {true, false}, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {Orientation::Turned180, {true, false}, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {Orientation::TurnedRight, {true, false}, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {Orientation::TurnedLeft, {true, false}, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        // Centred: the shown 1024 x 768 middle of the upright picture, found in the stored
        // one: the middle rows of the stored picture are the shown columns.
        {Orientation::Upright, {false, false}, {8, {1488, 1116, 2512, 1884}, {1024, 768}}},
        {Orientation::Mirrored, {false, false}, {8, {1488, 1116, 2512, 1884}, {1024, 768}}},
        {Orientation::Turned180, {false, false}, {8, {1488, 1116, 2512, 1884}, {1024, 768}}},
        {Orientation::MirroredUpsideDown,
         {false, false},
         {8, {1488, 1116, 2512, 1884}, {1024, 768}}},
        {Orientation::Transposed, {false, false}, {8, {1616, 988, 2384, 2012}, {768, 1024}}},
        {Orientation::TurnedRight, {false, false}, {8, {1616, 988, 2384, 2012}, {768, 1024}}},
        {Orientation::Transversed, {false, false}, {8, {1616, 988, 2384, 2012}, {768, 1024}}},
        {Orientation::TurnedLeft, {false, false}, {8, {1616, 988, 2384, 2012}, {768, 1024}}},
        // In proportion: standing, it is shown whole at 576 x 768, which 2 eighths cover
        // (750 x 1000); lying, it fills the screen and needs 3. Either way, all of it.
        {Orientation::Upright, {false, true}, {3, {0, 0, 4000, 3000}, {1500, 1125}}},
        {Orientation::TurnedRight, {false, true}, {2, {0, 0, 4000, 3000}, {1000, 750}}},
        {Orientation::Transposed, {true, true}, {2, {0, 0, 4000, 3000}, {1000, 750}}},
    };
    for (const auto& c : cases) {
        const Size shown = picture::shownSize(kStored, c.orientation);
        const DecodePlan plan =
            picture::planDecode(shown, {kScreen, c.mode.stretch, c.mode.keepProportions}, true);
        EXPECT_EQ(picture::storedPlan(plan, kStored, c.orientation), c.expected)
            << static_cast<int>(c.orientation) << " stretch " << c.mode.stretch << " keep "
            << c.mode.keepProportions;
    }
    // An off-centre cut is mirrored with the picture: the shown left columns of a picture
    // mirrored left to right are the stored right ones.
    const DecodePlan left{8, {0, 0, 100, 50}, {100, 50}};
    EXPECT_EQ(picture::storedPlan(left, {300, 200}, Orientation::Mirrored),
              (DecodePlan{8, {200, 0, 300, 50}, {100, 50}}));
    EXPECT_EQ(picture::storedPlan(left, {200, 300}, Orientation::TurnedRight),
              (DecodePlan{8, {0, 200, 50, 300}, {50, 100}}));
    EXPECT_EQ(picture::storedPlan(left, {200, 300}, Orientation::TurnedLeft),
              (DecodePlan{8, {150, 0, 200, 100}, {50, 100}}));
}

TEST(Orientation, TurnedPartsStayWithinTheScaledPicture) {
    // The decoder starts a part at its first row and column scaled down; an output of the
    // part's size at the scale, rounded up, must then end within the scaled picture in the
    // stored orientation too. Every part of small odd sizes, at every scale.
    for (const Orientation orientation : kAll) {
        for (const Size stored : {Size{13, 7}, Size{9, 17}}) {
            const Size shown = picture::shownSize(stored, orientation);
            for (int eighths = 1; eighths <= 8; ++eighths) {
                const Size scaled = picture::scaledSize(stored, eighths);
                for (int left = 0; left < shown.width; ++left) {
                    for (int right = left + 1; right <= shown.width; ++right) {
                        const Rect part{left, 0, right, shown.height};
                        const DecodePlan plan{
                            eighths, part,
                            picture::scaledSize({part.width(), part.height()}, eighths)};
                        const DecodePlan turned = picture::storedPlan(plan, stored, orientation);
                        EXPECT_LE(turned.part.left * eighths / 8 + turned.output.width,
                                  scaled.width);
                        EXPECT_LE(turned.part.top * eighths / 8 + turned.output.height,
                                  scaled.height);
                    }
                }
            }
        }
    }
}
