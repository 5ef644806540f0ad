// Full screen over several monitors: where each monitor lies in the window that covers
// them all, and what its background and picture look like within it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "picture/gradient_bands.h"
#include "picture/monitors.h"
#include "picture/placement.h"
#include "picture/tiling.h"

using picture::Rect;
using picture::Size;

namespace {

Size sizeOf(const Rect& r) { return {r.width(), r.height()}; }

// Right and bottom are exclusive, so a span from 960 with length 64 ends at 1024.
Rect tileRect(picture::TileSpan across, picture::TileSpan down) {
    return {across.start, down.start, across.start + across.length, down.start + down.length};
}

// Moves a rectangle from a monitor's own coordinates, where its top-left corner is 0, 0, to those
// of the covering window. The size stays the same.
Rect offset(const Rect& r, const Rect& area) {
    return {r.left + area.left, r.top + area.top, r.right + area.left, r.bottom + area.top};
}

// One desktop arrangement with the expected results. Each area is a monitor's rectangle minus the
// top-left corner of virtualScreen, so areas start at 0 even where monitors have negative
// coordinates.
struct Layout {
    const char* name;
    std::vector<picture::Monitor> monitors;  // as the system lists them
    Rect virtualScreen;
    std::vector<Rect> areas;  // in show order, in the covering window's coordinates
};

// Built once and returned by reference, so iterators from separate calls belong to the same vector
// and can be compared. In the portrait layout the covering window starts at y = -500, so the
// primary moves down from 0 to 500 and its bottom edge from 1080 to 1580.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all{
        {"one monitor", {{{0, 0, 1024, 768}, true}}, {0, 0, 1024, 768}, {{0, 0, 1024, 768}}},
        {"side by side, different sizes",
         {{{1280, 0, 2304, 768}, false}, {{0, 0, 1280, 800}, true}},
         {0, 0, 2304, 800},
         {{0, 0, 1280, 800}, {1280, 0, 2304, 768}}},
        {"left of the primary",
         {{{0, 0, 1280, 800}, true}, {{-1024, 0, 0, 768}, false}},
         {-1024, 0, 1280, 800},
         {{1024, 0, 2304, 800}, {0, 0, 1024, 768}}},
        {"portrait above and right",
         {{{1920, -500, 3120, 1420}, false}, {{0, 0, 1920, 1080}, true}},
         {0, -500, 3120, 1420},
         {{0, 500, 1920, 1580}, {1920, 0, 3120, 1920}}},
    };
    return all;
}

}  // namespace

TEST(MonitorLayout, PrimaryFirstAndEachMonitorsPlaceInTheCoveringWindow) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.name);
        // The areas follow the order of the rectangles passed in, so the monitors have to be
        // ordered first for the primary to be area 0.
        const std::vector<Rect> ordered = picture::orderMonitors(layout.monitors);
        EXPECT_EQ(picture::boundingRect(ordered), layout.virtualScreen);
        EXPECT_EQ(picture::monitorAreas(ordered), layout.areas);
    }
}

TEST(MonitorLayout, FurtherMonitorsGoLeftToRightThenTopToBottom) {
    // The primary is listed third and must still come first. The two at x = -1024 tie on the left
    // edge, so the top edge decides between them, 0 before 768.
    const std::vector<picture::Monitor> monitors{{{1024, 0, 2048, 768}, false},
                                                 {{-1024, 768, 0, 1536}, false},
                                                 {{0, 0, 1024, 768}, true},
                                                 {{-1024, 0, 0, 768}, false}};
    EXPECT_EQ(
        picture::orderMonitors(monitors),
        (std::vector<Rect>{
            {0, 0, 1024, 768}, {-1024, 0, 0, 768}, {-1024, 768, 0, 1536}, {1024, 0, 2048, 768}}));
}

// Each monitor is laid out as one screen of its own size: a centred picture in its middle
// at one picture pixel per screen pixel, a stretched one over the monitor alone, a photo
// kept in proportion fitted to the monitor alone, the
// gradient from its top to its bottom edge, the tiles from its own top-left corner.
TEST(MonitorLayout, PicturesAndBackgroundsWithinEachMonitor) {
    // The monitor index counts in show order, not in the order listed. On 1280 by 800 the centred
    // picture starts at (1280 - 200) / 2 = 540, and the photo is limited by the height: 800 / 3000
    // of 4000 is about 1067 wide, which leaves 106 on the left. Tiles at the far edge are clipped:
    // the last row starts at 12 * 64 = 768 and has 32 of its 64 rows.
    const struct {
        const char* layout;
        std::size_t monitor;
        Rect centred200x100, stretched, fitted4000x3000, firstTile64, lastTile64;
        int gradientRows;
    } cases[] = {
        {"one monitor",
         0,
         {412, 334, 612, 434},
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {0, 0, 64, 64},
         {960, 704, 1024, 768},
         768},
        {"side by side, different sizes",
         0,
         {540, 350, 740, 450},
         {0, 0, 1280, 800},
         {106, 0, 1173, 800},
         {0, 0, 64, 64},
         {1216, 768, 1280, 800},
         800},
        {"side by side, different sizes",
         1,
         {1692, 334, 1892, 434},
         {1280, 0, 2304, 768},
         {1280, 0, 2304, 768},
         {1280, 0, 1344, 64},
         {2240, 704, 2304, 768},
         768},
        {"left of the primary",
         0,
         {1564, 350, 1764, 450},
         {1024, 0, 2304, 800},
         {1130, 0, 2197, 800},
         {1024, 0, 1088, 64},
         {2240, 768, 2304, 800},
         800},
        {"left of the primary",
         1,
         {412, 334, 612, 434},
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {0, 0, 64, 64},
         {960, 704, 1024, 768},
         768},
        {"portrait above and right",
         1,
         {2420, 910, 2620, 1010},
         {1920, 0, 3120, 1920},
         {1920, 510, 3120, 1410},
         {1920, 0, 1984, 64},
         {3072, 1856, 3120, 1920},
         1920},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << ", monitor " << c.monitor);
        // Converting one name to std::string makes this compare the text; two char pointers would
        // compare addresses.
        const auto layout = std::find_if(layouts().begin(), layouts().end(), [&](const Layout& l) {
            return l.name == std::string(c.layout);
        });
        ASSERT_NE(layout, layouts().end());
        const Rect area =
            picture::monitorAreas(picture::orderMonitors(layout->monitors)).at(c.monitor);
        // Placement is given the size alone and knows nothing of the monitor's position, so the
        // result has to be moved into the area before it is compared.
        EXPECT_EQ(offset(picture::placePicture({200, 100}, sizeOf(area), {}), area),
                  c.centred200x100);
        EXPECT_EQ(offset(picture::placePicture({200, 100}, sizeOf(area), {.stretch = true}), area),
                  c.stretched);
        EXPECT_EQ(offset(picture::placePicture({4000, 3000}, sizeOf(area), {.keepProportions = true}),
                         area),
                  c.fitted4000x3000);
        const auto across = picture::tileSpans(64, area.width(), area.width());
        const auto down = picture::tileSpans(64, area.height(), area.height());
        // Calling front or back on an empty list is undefined, so the test stops here if either
        // direction has no tiles.
        ASSERT_FALSE(across.empty() || down.empty());
        EXPECT_EQ(offset(tileRect(across.front(), down.front()), area), c.firstTile64);
        EXPECT_EQ(offset(tileRect(across.back(), down.back()), area), c.lastTile64);
        const auto bands = picture::gradientBands(0x000000, 0xFFFFFF, area.height());
        EXPECT_EQ(bands.front().color, 0x000000u);
        EXPECT_EQ(bands.back().color, 0xFFFFFFu);
        // Bands are measured from the monitor's own top and aren't moved by the offset. The last
        // one must end exactly at the monitor's height, 1920 rows on the portrait one, or rows
        // would be left unpainted.
        EXPECT_EQ(bands.back().bottom, c.gradientRows);
    }
}
