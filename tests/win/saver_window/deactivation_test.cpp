// The end of a full-screen run on the user's input, through real queued messages, and
// what the close leaves behind.
#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"
#include "tools/media/pictures.h"

namespace {

using fixtures::SaverRun;

// A thread snapshot covers the whole system whatever process id is passed, so the entries are
// filtered by their owner. The result holds for the moment of the snapshot; a thread that starts
// or ends later is not reflected.
int threadsOfThisProcess() {
    const ui::OwnedFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    // Thread32First fails unless dwSize is filled in, and the count would then come out as 0.
    entry.dwSize = sizeof(entry);
    int threads = 0;
    for (BOOL more = ::Thread32First(snapshot.get(), &entry); more;
         more = ::Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId()) ++threads;
    }
    return threads;
}
using fixtures::SettingsKey;

// The name given to key is also the title the tests give to packageSettings, so key looks at the
// settings that a run of this fixture stores.
struct Deactivation : testing::Test {
    SettingsKey key{"Deactivation"};

    // Seconds 0 leaves the timer off, so no timed picture change mixes with the input a test
    // posts. The cursor is placed before show(), which records it as the start point; the mouse
    // positions in the table below are measured from this 300, 200.
    std::unique_ptr<SaverRun> start() {
        glimmer::SaverContent content;
        content.settings = fixtures::packageSettings("Deactivation");
        content.settings.Seconds = 0;
        content.pictures.push_back(glimmer::memoryBlock(".bmp", fixtures::bitmapFile()));
        ::SetCursorPos(300, 200);
        auto run =
            std::make_unique<SaverRun>(fixtures::writeSaverFile("deactivation", content), L"/s");
        run->show();
        return run;
    }
};

TEST_F(Deactivation, ShowingRecordsTheCursorAsTheStartPoint) {
    auto run = start();
    EXPECT_EQ(run->window().state().startPoint.x, 300);
    EXPECT_EQ(run->window().state().startPoint.y, 200);
}

// Embedding copies the preview window's visible style; the window's first show still
// records the start point.
TEST_F(Deactivation, AnEmbeddedPreviewRecordsTheStartPointToo) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Deactivation");
    content.pictures.push_back(glimmer::memoryBlock(".bmp", fixtures::bitmapFile()));
    const ui::OwnedWindow parent(::CreateWindowExW(0, L"STATIC", L"Preview",
                                                   WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                                   nullptr, nullptr, nullptr, nullptr));
    // The /p argument carries the parent's handle as a decimal number, hence the integer.
    const auto handle = reinterpret_cast<std::intptr_t>(parent.get());
    SaverRun run(fixtures::writeSaverFile("preview_start", content),
                 L"/p " + std::to_wstring(handle));
    // The parent has WS_VISIBLE, so the embedded window is visible before show() is called.
    // Without this check the test could pass on the ordinary path, where show() turns a hidden
    // window visible.
    ASSERT_TRUE(::IsWindowVisible(run.window().handle()));
    ::SetCursorPos(120, 90);
    // The cursor moved after the run was constructed, so 120, 90 can come only from show(), not
    // from a position read while the window was created.
    run.show();
    EXPECT_EQ(run.window().state().startPoint.x, 120);
    EXPECT_EQ(run.window().state().startPoint.y, 90);
}

TEST_F(Deactivation, QueuedInputEndsTheSaverAsTheTableSays) {
    // A move ends the run once it is more than 5 pixels from the start point on either axis, in
    // either direction: 305, 195 is 5 away on both and stays, 306, 200 and 300, 194 are 6 away on
    // one and end it. Button presses end it even at the start point; a release, the wheel and the
    // extra button do not.
    const struct {
        const char* name;
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
        bool ends;
    } cases[] = {
        {"move of 5 on both axes", WM_MOUSEMOVE, 0, MAKELPARAM(305, 195), false},
        {"move back to the start", WM_MOUSEMOVE, 0, MAKELPARAM(300, 200), false},
        {"move of 6 across", WM_MOUSEMOVE, 0, MAKELPARAM(306, 200), true},
        {"move of 6 up", WM_MOUSEMOVE, 0, MAKELPARAM(300, 194), true},
        {"key down", WM_KEYDOWN, 'A', 0, true},
        {"key up", WM_KEYUP, 'A', 0, true},
        {"Alt with a key", WM_SYSKEYDOWN, 'F', 0x20000000, true},
        {"left button", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 200), true},
        {"right button", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 200), true},
        {"middle button", WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(300, 200), true},
        {"left release", WM_LBUTTONUP, 0, MAKELPARAM(300, 200), false},
        {"wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(300, 200), false},
        {"extra button", WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), MAKELPARAM(300, 200), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a run of its own, since an ending case hides the window and uses up its
        // end request. The registry key is deleted after each case, or the next one would find it
        // already there.
        auto run = start();
        ::PostMessageW(run->window().handle(), c.message, c.wparam, c.lparam);
        run->application.processMessages();
        EXPECT_EQ(run->system.endRequests, c.ends ? 1 : 0);
        EXPECT_EQ(run->window().visible(), !c.ends);
        // Closing is what stores the settings, so the key exists exactly when the input ended the
        // run.
        EXPECT_EQ(key.exists(), c.ends);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Glimmerbox\\Deactivation");
    }
}

TEST_F(Deactivation, ARunEndedAtOnceStoresAllFiveSettingsAndLetsGoOfTheHook) {
    auto run = start();
    ::PostMessageW(run->window().handle(), WM_KEYDOWN, VK_SPACE, 0);
    ::PostMessageW(run->window().handle(), WM_KEYDOWN, VK_SPACE, 0);
    // Both key presses are in the queue before the first is handled. The second must not ask for
    // the end again, so the count below stays at 1.
    run->application.processMessages();
    // Seconds 0 from the package goes back as the spin edit's 1.
    EXPECT_EQ(key.storedSettings(), (std::vector<long long>{1, 0, 1, 0, 0}));
    EXPECT_EQ(run->system.endRequests, 1);
    // The program's end is what clears the temporary folder, so it goes first; run itself stays
    // alive to name the folder.
    run->program.reset();
    EXPECT_TRUE(std::filesystem::is_empty(run->temporaryFolder()));
}

// A large picture keeps its preparation busy when the key comes: the run ends without
// waiting for it, and the program's end leaves neither its thread nor its file behind.
TEST_F(Deactivation, AKeyEndsARunWhileAPictureIsPreparedAndTheEndLeavesNothingBehind) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Deactivation");
    // Noise, so that even the part a screen shows takes a while to decode.
    const auto noise = [](int x, int y) {
        const auto h = static_cast<std::uint32_t>(x * 73856093 ^ y * 19349663) * 2654435761u;
        return media::Rgb{static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
                          static_cast<std::uint8_t>(h >> 8)};
    };
    content.pictures.push_back(glimmer::memoryBlock(
        ".jpg", media::encode(media::Jpeg{media::Canvas::drawn(4000, 3000, noise), 95})));
    const auto path = fixtures::writeSaverFile("end_while_preparing", content);
    { SaverRun warmUp(path, L"/s"); }  // whatever the system starts once is there now
    const int threads = threadsOfThisProcess();

    SaverRun run(path, L"/s");
    run.show();
    // If the picture were already prepared here, the key would not interrupt anything and the rest
    // would prove nothing.
    ASSERT_TRUE(run.window().state().picturesPreparing);
    EXPECT_GT(threadsOfThisProcess(), threads);
    ::PostMessageW(run.window().handle(), WM_KEYDOWN, VK_SPACE, 0);
    run.application.processMessages();
    EXPECT_EQ(run.system.endRequests, 1);
    EXPECT_FALSE(run.window().visible());
    run.program.reset();
    // Counted straight after the reset, so the preparing thread must be gone by the time the
    // program's destruction returns, not some time later.
    EXPECT_EQ(threadsOfThisProcess(), threads);
    EXPECT_TRUE(std::filesystem::is_empty(run.temporaryFolder()));
}

TEST_F(Deactivation, APreviewEndsWhenTheWindowItIsEmbeddedInGoes) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Deactivation");
    content.pictures.push_back(glimmer::memoryBlock(".bmp", fixtures::bitmapFile()));
    content.sound = glimmer::memoryBlock(".wav", fixtures::shortWave());
    const auto path = fixtures::writeSaverFile("preview_parent", content);
    ui::OwnedWindow parent(::CreateWindowExW(0, L"STATIC", L"Preview", WS_OVERLAPPEDWINDOW, 0, 0,
                                             300, 200, nullptr, nullptr, nullptr, nullptr));
    const auto handle = reinterpret_cast<std::intptr_t>(parent.get());
    SaverRun run(path, L"/p " + std::to_wstring(handle));
    EXPECT_EQ(::GetParent(run.window().handle()), parent.get());
    EXPECT_EQ(run.system.endRequests, 0);
    // Destroying a window destroys its children before the call returns, so the end request is
    // there without any message being processed.
    parent.reset();
    EXPECT_EQ(run.system.endRequests, 1);
    // The window was never closed; its end still leaves no temporary file behind.
    run.program.reset();
    EXPECT_TRUE(std::filesystem::is_empty(run.temporaryFolder()));
}

}  // namespace
