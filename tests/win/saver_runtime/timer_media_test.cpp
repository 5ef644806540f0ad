/*
 * Runs the timer and the media player on the test's own thread, which has to dispatch messages
 * before their events arrive. A test therefore attaches its handler, starts the timer or posts a
 * notification, pumps for a while and then looks at what was recorded. The last tests check
 * opening and closing a sound file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "picture_fixtures.h"
#include "ui/media_player.h"
#include "ui/timer.h"

namespace {

// Handles this thread's messages for `duration`.
void pumpFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        // Empties the queue, then sleeps 5 ms so that waiting does not keep a processor busy. The
        // time is checked between rounds, so a call can last a little longer than asked.
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        ::Sleep(5);
    }
}


}  // namespace

TEST(Timer, FiresOnlyWhenEnabledWithAnInterval) {
    const struct {
        std::uint32_t interval;
        bool enabled;
        bool fires;
    } cases[] = {{20, true, true}, {0, true, false}, {20, false, false}};
    for (const auto& c : cases) {
        ui::Timer timer;
        int ticks = 0;
        timer.OnTimer = [&ticks] { ++ticks; };
        timer.setInterval(c.interval);
        timer.setEnabled(c.enabled);
        // Room for some 15 ticks of 20 ms. Just the presence of a tick is checked, as their number
        // depends on the system's timing.
        pumpFor(std::chrono::milliseconds(300));
        EXPECT_EQ(ticks > 0, c.fires) << "interval " << c.interval << " enabled " << c.enabled;
    }
}

TEST(Timer, DisablingStopsTheTicks) {
    ui::Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        // Disabled from inside its own handler: about 20 ticks would fit into the 200 ms, and an
        // exact 1 shows that none followed.
        timer.setEnabled(false);
    };
    timer.setInterval(10);
    timer.setEnabled(true);
    pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(ticks, 1);
}

TEST(MediaPlayer, NotifyReportsHowTheCommandCompleted) {
    ui::MediaPlayer player;
    std::vector<ui::NotifyValue> reports;
    player.OnNotify = [&reports](ui::MediaPlayer& sender) {
        reports.push_back(sender.notifyValue());
    };
    // The notifications are posted by hand, so no device is needed. The queue keeps their order,
    // which the expected list relies on.
    for (WPARAM flag :
         {MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_ABORTED, MCI_NOTIFY_FAILURE, MCI_NOTIFY_SUCCESSFUL}) {
        ::PostMessageW(player.window(), MM_MCINOTIFY, flag, 0);
    }
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(reports, (std::vector<ui::NotifyValue>{
                           ui::NotifyValue::Superseded, ui::NotifyValue::Aborted,
                           ui::NotifyValue::Failure, ui::NotifyValue::Successful}));
}

TEST(MediaPlayer, NotifySwitchIsOnAtFirstAndTakenByTheNextCommand) {
    ui::MediaPlayer player;
    EXPECT_TRUE(player.notify());
    EXPECT_FALSE(player.play()) << "nothing is open";
    // The switch is used up even though the command failed.
    EXPECT_FALSE(player.notify());
}

TEST(MediaPlayer, MissingFileDoesNotOpen) {
    ui::MediaPlayer player;
    player.setFileName(std::filesystem::temp_directory_path() / "no-such-sound.wav");
    EXPECT_FALSE(player.open(L"waveaudio"));
    EXPECT_FALSE(player.isOpen());
}

// Needs no sound card: opening parses the file; whether playing works depends on the
// machine and is not asserted.
TEST(MediaPlayer, ClosingLetsGoOfTheSoundFile) {
    // Written without TempFile, because deleting the file is itself the check at the end.
    const auto path = fixtures::writeTemp("SSSND.wav", fixtures::shortWave());
    {
        // This block ends the player's life before the deletion is tried; Windows would refuse to
        // delete a file still held open without delete sharing.
        ui::MediaPlayer player;
        player.setFileName(path);
        if (!player.open(L"waveaudio")) {
            // Skipping leaves the test at once, so the file is removed first.
            std::filesystem::remove(path);
            GTEST_SKIP() << "no waveaudio device on this machine";
        }
        EXPECT_TRUE(player.isOpen());
        (void)player.play();
    }
    EXPECT_TRUE(::DeleteFileW(path.c_str())) << "the destructor closed the device and the file";
}
