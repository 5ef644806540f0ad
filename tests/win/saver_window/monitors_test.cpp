// Full screen over several monitors, laid out by the test through the system seam: the
// window covers them all, each shows its own background and picture within its own
// rectangle, the pictures go across the monitors in show order, and input on any ends it.
#include <gtest/gtest.h>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"

namespace {

using fixtures::pixelOf;
using fixtures::SaverRun;
using fixtures::SettingsKey;

// Each test picture has one solid colour, so a single pixel tells which picture a monitor shows.
constexpr COLORREF kColours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0),
                                 RGB(0, 255, 255)};

// Writes a saver whose picture i is a 40 x 30 bitmap in kColours[i], so a picture's place in the
// show order can be read from its colour. The count is not checked against the table: five is the
// most it can take.
std::filesystem::path saverWith(int pictures, const char* name) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Monitors");
    for (int i = 0; i < pictures; ++i)
        content.pictures.push_back(
            glimmer::memoryBlock(".bmp", fixtures::solidBitmap(40, 30, kColours[i])));
    return fixtures::writeSaverFile(name, content);
}

// Where a child window lies in its parent's client area.
RECT placeInParent(HWND child) {
    // GetWindowRect answers in screen coordinates. Mapping both corners from the screen to the
    // parent makes the result count from the parent's client origin, whatever the sign of the
    // monitor's own coordinates.
    RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The Windows headers give RECT no equality. Being in the unnamed namespace, this operator is not
// found by gtest's own templates, so the tests compare inside EXPECT_TRUE, with extra parentheses
// because of the commas in the braces.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Each monitor's picture control, primary first.
std::vector<HWND> pictures(const saver::TSSWindow& window) {
    std::vector<HWND> all;
    for (const ui::ShowScreen* screen : window.state().screens)
        all.push_back(screen->Picture.window());
    return all;
}

// An unstretched picture is centred, so this point lies on it whatever the monitor's size, and its
// colour names the picture.
COLORREF centreOf(HWND picture) {
    const picture::Size size = ui::clientSize(picture);
    return pixelOf(picture, size.width / 2, size.height / 2);
}

// The key clears what is stored under this title before and after each test. Its title has to
// match the one given to packageSettings, or left-over values could override the package's
// settings.
struct Monitors : testing::Test {
    SettingsKey key{"Monitors"};
};

// A 600 x 400 primary monitor with a 400 x 300 one left of it.
const std::vector<picture::Rect> kLeftOfPrimary{{0, 0, 600, 400}, {-400, 0, 0, 300}};

TEST_F(Monitors, TheWindowCoversEveryMonitorAndEachLaysOutItsOwnScreen) {
    SaverRun run(saverWith(2, "two_monitors"), L"/s", kLeftOfPrimary);
    run.waitForPicture();
    run.show();
    saver::TSSWindow& window = run.window();
    const RECT bounds = window.bounds();
    // The union of both monitors: left edge -400 from the second, right edge 600 and the greater
    // height of 400 from the primary.
    EXPECT_TRUE((bounds == RECT{-400, 0, 600, 400}));
    // A maximised window takes the size of one monitor, so a window across several must not be in
    // that state.
    EXPECT_FALSE(::IsZoomed(window.handle()));
    ASSERT_EQ(window.state().screens.size(), 2u);
    const ui::ShowScreen& primary = fixtures::screenOf(window);
    const ui::ShowScreen& left = fixtures::screenOf(window, 1);
    // Places count from the window's left edge at screen x -400, so the primary monitor runs from
    // 0 + 400 = 400 to 600 + 400 = 1000.
    EXPECT_TRUE((placeInParent(primary.Bg.window()) == RECT{400, 0, 1000, 400}));
    EXPECT_TRUE((placeInParent(primary.Picture.window()) == RECT{400, 0, 1000, 400}));
    EXPECT_TRUE((placeInParent(left.Bg.window()) == RECT{0, 0, 400, 300}));
    EXPECT_TRUE((placeInParent(left.Picture.window()) == RECT{0, 0, 400, 300}));

    // The centred picture in the middle of each monitor, one picture pixel per pixel.
    EXPECT_EQ(pixelOf(primary.Picture.window(), 300, 200), kColours[0]);
    // The 40 x 30 picture starts at (600 - 40) / 2 = 280 and (400 - 30) / 2 = 185. This is its
    // first pixel, and the next check looks one column further left, just outside.
    EXPECT_EQ(pixelOf(primary.Picture.window(), 280, 185), kColours[0]);
    EXPECT_NE(pixelOf(primary.Picture.window(), 279, 200), kColours[0]);
    EXPECT_EQ(pixelOf(left.Picture.window(), 200, 150), kColours[1]);
    // The same sum for the 400 x 300 monitor: (400 - 40) / 2 = 180 and (300 - 30) / 2 = 135.
    EXPECT_EQ(pixelOf(left.Picture.window(), 180, 135), kColours[1]);
    // Each gradient runs from the top to the bottom edge of its own monitor.
    EXPECT_EQ(pixelOf(primary.Bg.window(), 5, 0), RGB(0, 0, 0));
    EXPECT_EQ(pixelOf(primary.Bg.window(), 5, 399), RGB(255, 255, 255));
    EXPECT_EQ(pixelOf(left.Bg.window(), 5, 0), RGB(0, 0, 0));
    // Row 299 is the last one of this monitor. A gradient laid over the window's full 400 rows
    // would not have reached white here.
    EXPECT_EQ(pixelOf(left.Bg.window(), 5, 299), RGB(255, 255, 255));
}

TEST_F(Monitors, BackgroundPicturesAndStretchApplyToEveryMonitor) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Monitors");
    content.settings.Stretch = true;
    content.pictures.push_back(
        glimmer::memoryBlock(".bmp", fixtures::solidBitmap(40, 30, kColours[0])));
    content.background = glimmer::memoryBlock(".bmp", fixtures::solidBitmap(64, 64, kColours[2]));
    SaverRun run(fixtures::writeSaverFile("monitors_texture", content), L"/s", kLeftOfPrimary);
    run.waitForPicture();
    for (const HWND picture : pictures(run.window())) {
        // A centred 40 x 30 picture would leave this corner to the background.
        EXPECT_EQ(pixelOf(picture, 1, 1), kColours[0]) << "stretched over its monitor";
    }
    EXPECT_TRUE(fixtures::screenOf(run.window()).Bg.showsTexture());
    EXPECT_TRUE(fixtures::screenOf(run.window(), 1).Bg.showsTexture());
    // The last pixel of the 400 x 300 monitor lies far beyond a single 64 x 64 copy of the
    // background picture, so the background has to reach the whole monitor.
    EXPECT_EQ(pixelOf(fixtures::screenOf(run.window(), 1).Bg.window(), 399, 299), kColours[2]);
}

// The primary monitor shows the current picture, each further monitor the one after,
// round again; all change together at each tick.
TEST_F(Monitors, SuccessivePicturesGoAcrossTheMonitors) {
    const std::vector<picture::Rect> three{
        {0, 0, 300, 200}, {300, 0, 600, 200}, {600, 0, 900, 200}};
    // The counts include fewer pictures than monitors, where one picture appears on several
    // monitors at once, and a show that does not divide evenly among them.
    for (const int pictureCount : {1, 2, 5}) {
        for (const std::size_t monitorCount : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message()
                         << pictureCount << " pictures on " << monitorCount << " monitors");
            const std::vector<picture::Rect> monitors(three.begin(), three.begin() + monitorCount);
            SaverRun run(saverWith(pictureCount, "assignment"), L"/s", monitors);
            run.waitForPicture();
            for (int tick = 0; tick < 3; ++tick) {
                const std::vector<HWND> shown = pictures(run.window());
                ASSERT_EQ(shown.size(), monitorCount);
                for (std::size_t m = 0; m < monitorCount; ++m) {
                    // Each tick moves on by as many pictures as there are monitors. With 5
                    // pictures on 3 monitors, tick 0 shows 0, 1, 2, tick 1 shows 3, 4, 0 and tick
                    // 2 shows 1, 2, 3.
                    const int expected = static_cast<int>((tick * monitorCount + m) % pictureCount);
                    EXPECT_EQ(centreOf(shown[m]), kColours[expected])
                        << "monitor " << m << " at tick " << tick;
                }
                run.tick();
            }
        }
    }
}

TEST_F(Monitors, APictureThatCannotBeShownIsSkippedOnTheNextMonitor) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Monitors");
    // The middle entry is three bytes under an extension that is no picture type. The second
    // monitor must go on to the third picture, and no message box may appear.
    content.pictures = {glimmer::memoryBlock(".bmp", fixtures::solidBitmap(40, 30, kColours[0])),
                        glimmer::memoryBlock(".xyz", {1, 2, 3}),
                        glimmer::memoryBlock(".bmp", fixtures::solidBitmap(40, 30, kColours[2]))};
    SaverRun run(fixtures::writeSaverFile("monitors_skip", content), L"/s", kLeftOfPrimary);
    run.waitForPicture();
    EXPECT_EQ(centreOf(fixtures::screenOf(run.window()).Picture.window()), kColours[0]);
    EXPECT_EQ(centreOf(fixtures::screenOf(run.window(), 1).Picture.window()), kColours[2]);
    EXPECT_TRUE(run.system.messageBoxes.empty());
}

// The pointer starts on the second monitor, right of a 600 x 400 primary one.
TEST_F(Monitors, AMoveOnTheSecondMonitorCountsFromWhereThePointerWas) {
    // Screen position (700, 100) is (100, 100) within the second monitor, which starts at x 600. A
    // distance of 5 on both axes does not end the run, while 6 on either axis alone does.
    const struct {
        int x, y;  // within the second monitor's picture
        bool ends;
    } cases[] = {{100, 100, false}, {105, 95, false}, {106, 100, true}, {100, 94, true}};
    // Every case starts a new run with the pointer already in place and deletes the key
    // afterwards, so neither the count of end requests nor stored settings carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ::SetCursorPos(700, 100);
        SaverRun run(saverWith(1, "monitors_move"), L"/s", {{0, 0, 600, 400}, {600, 0, 1000, 300}});
        run.waitForPicture();
        run.show();
        ASSERT_EQ(run.window().state().startPoint.x, 700);
        ::PostMessageW(fixtures::screenOf(run.window(), 1).Picture.window(), WM_MOUSEMOVE, 0,
                       MAKELPARAM(c.x, c.y));
        run.application.processMessages();
        EXPECT_EQ(run.system.endRequests, c.ends ? 1 : 0);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Glimmerbox\\Monitors");
    }
}

TEST_F(Monitors, PreviewStaysOneScreenWhateverTheMonitors) {
    SaverRun run(saverWith(2, "monitors_preview"), L"/p", kLeftOfPrimary);
    run.waitForPicture();
    EXPECT_EQ(run.window().state().screens.size(), 1u);
    // The package's settings have Stretch off, so the preview has to stretch of its own accord.
    EXPECT_TRUE(fixtures::screenOf(run.window()).Picture.stretch());
}

}  // namespace
