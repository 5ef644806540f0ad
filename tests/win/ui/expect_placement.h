// Checks that a control sits where its form's table put it.
#pragma once

#include <gtest/gtest.h>

#include "ui/control.h"

struct ExpectedPlacement {
    const ui::Control& control;
    RECT place;              // left, top, right, bottom in the parent's client area
    const wchar_t* caption;  // nullptr: not checked
    HWND parent;
};

inline void ExpectPlaced(const ExpectedPlacement& row) {
    SCOPED_TRACE(row.control.name());
    const RECT bounds = row.control.bounds();
    EXPECT_EQ(bounds.left, row.place.left);
    EXPECT_EQ(bounds.top, row.place.top);
    if (!row.control.props().autoSize) {  // those fit their text
        EXPECT_EQ(bounds.right, row.place.right);
        EXPECT_EQ(bounds.bottom, row.place.bottom);
    }
    if (row.caption) {
        EXPECT_EQ(row.control.text(), row.caption);
    }
    EXPECT_EQ(::GetParent(row.control.handle()), row.parent);
}
