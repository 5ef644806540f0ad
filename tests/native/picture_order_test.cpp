/*
 * Checks how selected pictures move within a list of five, by one step or by dragging, and which
 * place a drop stands for. An expected Reordering first lists the old places in their new order,
 * then the new places of the selection, so {0, 2, 1, 3, 4}, {1} means that picture 2 now stands at
 * place 1. Where nothing would change, or the request cannot be met, the answer is nullopt rather
 * than an unchanged order.
 */
#include "studio/logic/picture_order.h"

#include <gtest/gtest.h>

namespace studio {
namespace {

using Places = std::vector<std::size_t>;

// Selections may come unsorted and with repeats: {3, 1, 1} counts as {1, 3}. If one picture cannot
// move, none does, so {0, 2} stays put although 2 has room.
TEST(PictureOrder, TheSelectionMovesOnePlaceAsABlockOrNotAtAll) {
    const struct {
        Places selection;
        int step;
        std::optional<Reordering> moved;
    } cases[] = {
        {{2}, -1, Reordering{{0, 2, 1, 3, 4}, {1}}},
        {{1, 2}, -1, Reordering{{1, 2, 0, 3, 4}, {0, 1}}},
        {{1, 2}, +1, Reordering{{0, 3, 1, 2, 4}, {2, 3}}},
        {{1, 3}, +1, Reordering{{0, 2, 1, 4, 3}, {2, 4}}},  // each passes its neighbour
        {{3, 1, 1}, -1, Reordering{{1, 0, 3, 2, 4}, {0, 2}}},  // as the list reports it
        {{0, 2}, -1, std::nullopt},                          // one is first already
        {{4}, +1, std::nullopt},
        {{}, -1, std::nullopt},
        {{5}, -1, std::nullopt},  // outside the list
    };
    for (const auto& c : cases)
        EXPECT_EQ(movedByStep(5, c.selection, c.step), c.moved)
            << c.selection.size() << " selected, step " << c.step;
}

// The drop place counts in the list before the move, from 0 to 5, where 5 is the end. For {1, 4}
// in front of 3, the unselected 0 and 2 come first, then 1 and 4, then 3.
TEST(PictureOrder, ADraggedSelectionLandsAsOneBlockInFrontOfTheDropPlace) {
    const struct {
        Places selection;
        std::size_t before;
        std::optional<Reordering> moved;
    } cases[] = {
        {{0}, 3, Reordering{{1, 2, 0, 3, 4}, {2}}},
        {{3}, 0, Reordering{{3, 0, 1, 2, 4}, {0}}},
        {{0, 2}, 5, Reordering{{1, 3, 4, 0, 2}, {3, 4}}},     // at the end, gathered
        {{1, 4}, 3, Reordering{{0, 2, 1, 4, 3}, {2, 3}}},     // around the drop place
        {{1, 3}, 2, Reordering{{0, 1, 3, 2, 4}, {1, 2}}},     // onto itself, still gathered
        {{1, 2}, 2, std::nullopt},                            // in front of itself
        {{1, 2}, 3, std::nullopt},                            // just behind itself
        {{4}, 5, std::nullopt},
        {{}, 2, std::nullopt},
        {{1}, 6, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(movedInFront(5, c.selection, c.before), c.moved) << "in front of " << c.before;
}

TEST(PictureOrder, ADropLandsInFrontOfTheRowOrBehindItByTheHalfUnderThePointer) {
    EXPECT_EQ(dropPlace(5, 2, false), 2u);
    EXPECT_EQ(dropPlace(5, 2, true), 3u);
    EXPECT_EQ(dropPlace(5, 4, true), 5u);
    EXPECT_EQ(dropPlace(5, std::nullopt, false), 5u);  // below the last row
    EXPECT_EQ(dropPlace(0, std::nullopt, false), 0u);
}

}  // namespace
}  // namespace studio
