/*
 * Checks three small slideshow rules: how the picture index advances and wraps, how stored seconds
 * become a timer interval in milliseconds, and which file extensions have a sound device type. The
 * index test plays the part of the show by feeding each result back in as the next index.
 */
#include <gtest/gtest.h>

#include "saver/logic/seconds.h"
#include "saver/logic/slideshow_order.h"
#include "saver/logic/sound_device.h"

TEST(NextImageIndex, DirectoryOrderThenRoundAgain) {
    int index = 0;
    std::vector<int> shown;
    for (int tick = 0; tick < 7; ++tick) {
        shown.push_back(index);
        index = saver::nextImageIndex(index, 3);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
}

TEST(NextImageIndex, SinglePictureAndEmptyDirectory) {
    EXPECT_EQ(saver::nextImageIndex(0, 1), 0);
    EXPECT_EQ(saver::nextImageIndex(0, 0), 0);
    // With no pictures the answer is 0 whatever the index was, so the count cannot simply be used
    // as a divisor.
    EXPECT_EQ(saver::nextImageIndex(5, 0), 0);
    EXPECT_EQ(saver::nextImageIndex(7, 3), 0) << "an index past the end starts again";
}

// The panel shows the seconds clamped into 1 to 60; the timer takes them as stored.
TEST(Seconds, TimerTakesTheUnclampedSeconds) {
    // 2147483 seconds make 2147483000 ms, just under the limit of 2147483647; one second more
    // would pass it and is held there. A negative number gives 0, as zero does.
    const struct {
        std::int32_t seconds;
        std::uint32_t intervalMs;
    } cases[] = {
        {0, 0},  // the timer never fires
        {1, 1000},
        {5, 5000},
        {60, 60000},
        {90, 90000},
        {-3, 0},
        {2147483, 2147483000},
        {2147484, 0x7FFFFFFF},  // saturated, no wrap into a short interval
        {INT32_MAX, 0x7FFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saver::timerIntervalMs(c.seconds), c.intervalMs) << c.seconds;
    }
}

TEST(SoundDeviceType, OnlyThePlayedExtensionsExactly) {
    EXPECT_EQ(saver::soundDeviceType(".wav"), "waveaudio");
    EXPECT_EQ(saver::soundDeviceType(".mid"), "sequencer");
    EXPECT_EQ(saver::soundDeviceType(".mp3"), "mpegvideo");
    // The match is on the whole text, dot and lower case included.
    for (const char* ext : {".WAV", ".Mid", ".ogg", "", "wav", ".wave"}) {
        EXPECT_FALSE(saver::soundDeviceType(ext)) << ext;
    }
}
