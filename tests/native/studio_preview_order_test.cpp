#include <gtest/gtest.h>

#include <set>

#include "studio/logic/preview_order.h"

namespace {

using Files = std::vector<std::filesystem::path>;

const auto kAll = [](int) { return true; };

// Every picture can be shown but those in `hidden` (kinds the preview does not decode).
studio::CanShow allBut(std::set<int> hidden) {
    return [hidden](int index) { return !hidden.contains(index); };
}

TEST(PreviewOrder, NextGoesRoundAndPassesOverWhatCannotBeShown) {
    EXPECT_EQ(studio::pictureAfter(std::nullopt, 3, kAll), 0);
    EXPECT_EQ(studio::pictureAfter(0, 3, kAll), 1);
    EXPECT_EQ(studio::pictureAfter(2, 3, kAll), 0);
    EXPECT_EQ(studio::pictureAfter(0, 3, allBut({1})), 2);
    EXPECT_EQ(studio::pictureAfter(1, 3, allBut({2, 0})), 1);
    EXPECT_EQ(studio::pictureAfter(0, 3, allBut({0, 1, 2})), std::nullopt);
    EXPECT_EQ(studio::pictureAfter(std::nullopt, 0, kAll), std::nullopt);
}

TEST(PreviewOrder, AnEditKeepsThePictureOnScreenOrShowsTheOneThatTookItsPlace) {
    const Files abc{"a.jpg", "b.jpg", "c.jpg"};
    const struct {
        const char* edit;
        std::optional<int> shown;
        Files after;
        std::optional<int> expected;
    } cases[] = {
        {"added after it", 1, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 1},
        {"added before it", 1, {"d.jpg", "a.jpg", "b.jpg", "c.jpg"}, 2},
        {"moved up", 1, {"b.jpg", "a.jpg", "c.jpg"}, 0},
        {"another removed", 2, {"b.jpg", "c.jpg"}, 1},
        {"itself removed", 1, {"a.jpg", "c.jpg"}, 1},
        {"itself removed, the last", 2, {"a.jpg", "b.jpg"}, 0},
        {"all removed", 0, {}, std::nullopt},
        {"none shown before", std::nullopt, {"a.jpg", "b.jpg"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(studio::pictureAfterEdit(abc, c.shown, c.after, kAll), c.expected) << c.edit;
}

TEST(PreviewOrder, AfterAnEditAPictureThatCannotBeShownIsPassedOver) {
    const Files before{"a.jpg", "b.png", "c.jpg"};
    // a.jpg removed: b.png took its place but is not shown, c.jpg is.
    EXPECT_EQ(studio::pictureAfterEdit(before, 0, {"b.png", "c.jpg"}, allBut({0})), 1);
    // The first picture added to an empty show is a kind the preview passes over.
    EXPECT_EQ(studio::pictureAfterEdit({}, std::nullopt, {"b.png"}, allBut({0})), std::nullopt);
}

}  // namespace
