// Keep proportions on screen: every combination with Stretch on one monitor, each monitor
// fitting its own picture within its own rectangle, and the preview showing the shape the
// full screen shows. A green picture over a plain blue background: the picture's edges
// are green inside and blue just outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"
#include "ui/handles.h"

namespace {

using fixtures::pixelOf;
using fixtures::SaverRun;
using fixtures::SettingsKey;
using picture::Rect;

constexpr COLORREF kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

glimmer::SaverContent greenOnBlue(int width, int height, bool stretch, bool keep) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Proportions");
    content.settings.GradientColorStart = content.settings.GradientColorStop = kBlue;
    content.settings.Stretch = stretch;
    content.settings.KeepProportions = keep;
    content.pictures.push_back(
        glimmer::memoryBlock(".bmp", fixtures::solidBitmap(width, height, kGreen)));
    return content;
}

// The picture fills `at` (in the control's client area) and the background shows beside
// each edge that lies inside the control.
void expectPictureAt(HWND control, Rect at) {
    const picture::Size client = ui::clientSize(control);
    const int left = std::max(at.left, 0), top = std::max(at.top, 0);
    const int right = std::min(at.right, client.width) - 1;
    const int bottom = std::min(at.bottom, client.height) - 1;
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    for (const auto& [x, y] :
         {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        EXPECT_EQ(pixelOf(control, x, y), kGreen) << "inside at " << x << "," << y;
    }
    const struct {
        bool inside;
        int x, y;
        const char* edge;
    } beside[] = {{at.left > 0, at.left - 1, middleY, "left"},
                  {at.right < client.width, at.right, middleY, "right"},
                  {at.top > 0, middleX, at.top - 1, "top"},
                  {at.bottom < client.height, middleX, at.bottom, "bottom"}};
    for (const auto& b : beside) {
        if (b.inside) {
            EXPECT_EQ(pixelOf(control, b.x, b.y), kBlue) << "beside the " << b.edge << " edge";
        }
    }
}

// On the test display's 1024 x 768 screen: a wide picture larger than the screen and a
// square one smaller than it, in all four combinations. Keep proportions off is what
// every file written without the setting shows: the picture as before.
TEST(Proportions, TheFourCombinationsOnOneScreen) {
    const SettingsKey key("Proportions");  // nothing stored: the package's settings apply
    const struct {
        const char* what;
        int width, height;
        bool stretch, keep;
        Rect expected;
    } cases[] = {
        {"larger, as before", 2048, 512, false, false, {-512, 128, 1536, 640}},
        {"larger, stretched", 2048, 512, true, false, {0, 0, 1024, 768}},
        {"larger, kept", 2048, 512, false, true, {0, 256, 1024, 512}},
        {"larger, stretched and kept", 2048, 512, true, true, {0, 256, 1024, 512}},
        {"smaller, as before", 100, 100, false, false, {462, 334, 562, 434}},
        {"smaller, stretched", 100, 100, true, false, {0, 0, 1024, 768}},
        {"smaller, kept", 100, 100, false, true, {462, 334, 562, 434}},
        {"smaller, stretched and kept", 100, 100, true, true, {128, 0, 896, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaverRun run(fixtures::writeSaverFile("proportions",
                                              greenOnBlue(c.width, c.height, c.stretch, c.keep)),
                     L"/s");
        run.show();  // maximised over the screen
        run.waitForPicture();
        const HWND control = fixtures::screenOf(run.window()).Picture.window();
        ASSERT_EQ(ui::clientSize(control), (picture::Size{1024, 768}));
        expectPictureAt(control, c.expected);
    }
}

// A 600 x 400 primary monitor with a portrait 300 x 500 one left of it: a 4:3 picture
// fills the primary's height and the portrait's width.
TEST(Proportions, EveryMonitorFitsThePictureWithinItsOwnRectangle) {
    const SettingsKey key("Proportions");
    glimmer::SaverContent content = greenOnBlue(800, 600, false, true);
    content.pictures.push_back(content.pictures.front());
    SaverRun run(fixtures::writeSaverFile("proportions_monitors", content), L"/s",
                 {{0, 0, 600, 400}, {-300, 0, 0, 500}});
    run.waitForPicture();
    ASSERT_EQ(run.window().state().screens.size(), 2u);
    {
        SCOPED_TRACE("primary");
        expectPictureAt(fixtures::screenOf(run.window()).Picture.window(), {33, 0, 566, 400});
    }
    {
        SCOPED_TRACE("portrait");
        expectPictureAt(fixtures::screenOf(run.window(), 1).Picture.window(), {0, 137, 300, 362});
    }
}

// The preview is stretched whatever the setting says; with Keep proportions it is fitted,
// the shape the full screen shows, and the settings stay as they were.
TEST(Proportions, ThePreviewShowsTheShapeTheFullScreenShows) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        const SettingsKey key("Proportions");  // each run starts from the package's
        // Borderless, as the display settings' preview area is.
        const ui::OwnedWindow parent(::CreateWindowExW(0, L"STATIC", L"Preview",
                                                       WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                                       nullptr, nullptr, nullptr, nullptr));
        const auto handle = reinterpret_cast<std::intptr_t>(parent.get());
        SaverRun run(fixtures::writeSaverFile("proportions_preview",
                                              greenOnBlue(100, 100, false, keep)),
                     L"/p " + std::to_wstring(handle));
        run.waitForPicture();
        const HWND control = fixtures::screenOf(run.window()).Picture.window();
        ASSERT_EQ(ui::clientSize(control), (picture::Size{152, 112}));
        expectPictureAt(control, keep ? Rect{20, 0, 132, 112} : Rect{0, 0, 152, 112});
        run.window().close();
        EXPECT_EQ(key.storedSettings(), (std::vector<long long>{7, 0, 1, 0, keep ? 1 : 0}));
    }
}

}  // namespace
