// The slideshow's one step: which picture each screen shows next and what was passed over.
#include <gtest/gtest.h>

#include "saver/logic/slideshow_state.h"

namespace {

saver::SlideshowState showOf(int pictures) {
    saver::SlideshowState state;
    state.start(std::vector<glimmer::ImageEntry>(static_cast<std::size_t>(pictures)));
    return state;
}

std::vector<std::optional<int>> shown(std::initializer_list<std::optional<int>> indices) {
    return indices;
}

TEST(SlideshowStep, EachScreenTakesThePictureAfterTheOneBeforeRoundAgain) {
    saver::SlideshowState state = showOf(3);
    const auto any = [](std::size_t, int) { return true; };
    const struct {
        std::size_t screens;
        std::vector<std::optional<int>> shown;
        int next;
    } steps[] = {
        {1, shown({0}), 1},
        {2, shown({1, 2}), 0},
        {4, shown({0, 1, 2, 0}), 1},
    };
    for (const auto& s : steps) {
        const saver::SlideshowStep step = state.step(s.screens, any);
        EXPECT_EQ(step.shown, s.shown);
        EXPECT_TRUE(step.passedOver.empty());
        EXPECT_EQ(state.nextIndex(), s.next);
    }
}

// Which screen asks matters to whoever renders for it; what cannot be shown is passed over
// at once and named, and the next screen goes on after the picture the one before took.
TEST(SlideshowStep, PassesOverWhatCannotBeShownAndAsksForTheRightScreen) {
    saver::SlideshowState state = showOf(4);
    std::vector<std::pair<std::size_t, int>> asked;
    const auto step = state.step(2, [&](std::size_t screen, int index) {
        asked.emplace_back(screen, index);
        return index != 1 && index != 2;
    });
    EXPECT_EQ(step.shown, shown({0, 3}));
    EXPECT_EQ(step.passedOver, (std::vector<int>{1, 2}));
    EXPECT_EQ(asked, (std::vector<std::pair<std::size_t, int>>{{0, 0}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(state.nextIndex(), 0);
}

// A screen tries one whole round and no more; the show ends where it began.
TEST(SlideshowStep, WhenNothingCanBeShownEachScreenTriesOneRound) {
    saver::SlideshowState state = showOf(3);
    state.step(1, [](std::size_t, int) { return true; });
    int asked = 0;
    const auto step = state.step(2, [&](std::size_t, int) {
        ++asked;
        return false;
    });
    EXPECT_EQ(step.shown, shown({std::nullopt, std::nullopt}));
    EXPECT_EQ(step.passedOver, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(state.nextIndex(), 1);
}

TEST(SlideshowStep, AnEmptyShowAsksNothingAndShowsNothing) {
    saver::SlideshowState state = showOf(0);
    const auto step = state.step(2, [](std::size_t, int) -> bool {
        ADD_FAILURE() << "nothing to ask about";
        return true;
    });
    EXPECT_EQ(step.shown, shown({std::nullopt, std::nullopt}));
    EXPECT_EQ(state.nextIndex(), 0);
}

// A step taken on a copy leaves the original as it was: the copy is what is adopted.
TEST(SlideshowStep, ACopyStepsAloneAndStartingAgainKeepsTheInterval) {
    saver::SlideshowState state = showOf(2);
    state.setSeconds(7);
    saver::SlideshowState ahead = state;
    ahead.step(1, [](std::size_t, int) { return true; });
    EXPECT_EQ(state.nextIndex(), 0);
    EXPECT_EQ(ahead.nextIndex(), 1);
    ahead.start(std::vector<glimmer::ImageEntry>(5));
    EXPECT_EQ(ahead.nextIndex(), 0);
    EXPECT_EQ(ahead.images().size(), 5u);
    EXPECT_EQ(ahead.interval(), 7000u);
}

}  // namespace
