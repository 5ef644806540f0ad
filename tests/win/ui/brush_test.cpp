/*
 * Checks which brushes ui::Brush deletes, by keeping the raw handles past the owner's life and
 * asking the graphics system about them.
 */
#include "ui/brush.h"

#include <gtest/gtest.h>

#include "ui/color.h"

namespace {

COLORREF colorOf(HBRUSH brush) {
    LOGBRUSH described{};
    // CLR_INVALID is no real colour, so a dead handle cannot be mistaken for a black brush.
    if (::GetObjectW(brush, sizeof(described), &described) != sizeof(described)) return CLR_INVALID;
    return described.lbColor;
}

// A plain colour's brush is ours and goes with its owner; a system colour's brush is the
// system's and stays.
TEST(Brush, OwnsAPlainColoursBrushAndBorrowsASystemColours) {
    HBRUSH own = nullptr;
    HBRUSH system = nullptr;
    {
        const ui::Brush plain(RGB(12, 34, 56));
        const ui::Brush face(ui::kButtonFace);
        own = plain.get();
        system = face.get();
        EXPECT_EQ(colorOf(own), RGB(12, 34, 56));
        EXPECT_EQ(system, ::GetSysColorBrush(COLOR_BTNFACE));
    }
    // GetObjectType gives 0 for a handle that no longer names an object.
    EXPECT_EQ(::GetObjectType(own), 0u) << "the solid brush was deleted";
    EXPECT_EQ(colorOf(system), ::GetSysColor(COLOR_BTNFACE)) << "the system's brush is intact";
}

TEST(Brush, ReplacingABrushDeletesTheOwnedOne) {
    ui::Brush brush(RGB(1, 2, 3));
    // The handle is saved first, because after the assignment brush.get() returns the new one.
    const HBRUSH first = brush.get();
    brush = ui::Brush(ui::kButtonFace);
    EXPECT_EQ(::GetObjectType(first), 0u);
    EXPECT_EQ(brush.get(), ::GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace
