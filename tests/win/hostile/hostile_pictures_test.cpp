// Pictures whose headers lie, each packed between two good pictures and run through the
// saver's real picture path: no message, no crash, the lie skipped (or what can be
// shown of it shown), the good picture at the next step, the end on input as usual, and
// the process's peak memory within what the screen needs plus a constant.
// psapi.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include "tests/hostile/hostile_pictures.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"
#include "tests/win/saver_window/window_pixels.h"

namespace {

using fixtures::centreOf;
using fixtures::SaverRun;
using fixtures::SettingsKey;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
constexpr std::size_t kMegabyte = 1024 * 1024;
// Beyond the screen's bitmaps: the saver's own heap, file buffers and GDI's working room.
constexpr std::size_t kConstantBytes = 32 * kMegabyte;

std::size_t peakWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PeakWorkingSetSize;
}

// The largest bitmap the screen needs: one of the screen's size at 32 bits a pixel.
std::size_t screenBitmapBytes() {
    return static_cast<std::size_t>(::GetSystemMetrics(SM_CXSCREEN)) *
           static_cast<std::size_t>(::GetSystemMetrics(SM_CYSCREEN)) * 4;
}

glimmer::BlockInput solid(COLORREF colour) {
    return glimmer::memoryBlock(".bmp", fixtures::solidBitmap(40, 30, colour));
}

glimmer::SaverContent between(glimmer::BlockInput picture) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Hostile");
    content.pictures = {solid(kRed), std::move(picture), solid(kGreen)};
    return content;
}

struct HostilePictures : testing::Test {
    SettingsKey key{"Hostile"};
};

TEST_F(HostilePictures, EachIsSkippedOrShownAndTheNextGoodPictureFollows) {
    {  // the first run loads what every run needs; the peak is measured from there
        SaverRun run(fixtures::writeSaverFile("hostile", between(solid(kRed))), L"/s");
        run.waitForPicture();
        run.tick();
    }
    const std::size_t baseline = peakWorkingSet();
    const std::size_t bound = screenBitmapBytes() + kConstantBytes;
    std::size_t worst = 0;
    std::string worstName = "none";
    for (const hostile::Picture& picture : hostile::pictures()) {
        SCOPED_TRACE(picture.name);
        SaverRun run(fixtures::writeSaverFile("hostile", between(glimmer::memoryBlock(
                                                             picture.extension, picture.bytes))),
                     L"/s");
        run.waitForPicture();
        saver::TSSWindow& window = run.window();
        run.show();
        EXPECT_EQ(centreOf(window), kRed);
        run.tick();
        if (picture.outcome == hostile::Outcome::Shown) {
            EXPECT_EQ(window.state().nextPicture, 2) << "not shown";
            run.tick();
        }
        EXPECT_EQ(centreOf(window), kGreen);
        EXPECT_EQ(window.state().nextPicture, 0);
        EXPECT_TRUE(run.system.messageBoxes.empty());
        EXPECT_EQ(run.system.endRequests, 0);
        EXPECT_TRUE(std::filesystem::is_empty(run.temporaryFolder()));

        ::PostMessageW(window.handle(), WM_KEYDOWN, VK_SPACE, 0);
        run.application.processMessages();
        EXPECT_EQ(run.system.endRequests, 1);
        EXPECT_FALSE(window.visible());

        // The peak only grows: what it is now bounds this case and every one before.
        const std::size_t growth = peakWorkingSet() - baseline;
        EXPECT_LE(growth, bound) << growth / kMegabyte << " MB above the first run";
        if (growth > worst) {
            worst = growth;
            worstName = picture.name;
        }
    }
    std::printf("worst peak working set over the first run: %.1f MB (%s); bound %.1f MB\n",
                static_cast<double>(worst) / kMegabyte, worstName.c_str(),
                static_cast<double>(bound) / kMegabyte);
}

}  // namespace
