#include "picture/dpi_scaling.h"

#include <gtest/gtest.h>

// Design values of the forms (positions, sizes, font heights) at the common DPIs. Halves
// round away from zero, so a negative font height grows like a positive one.
TEST(ScaleToDpi, DesignValuesAtTheCommonDpis) {
    const struct {
        int designed;
        int at96, at120, at144, at192;
    } cases[] = {
        {0, 0, 0, 0, 0},            // a corner stays
        {1, 1, 1, 2, 2},            // 1.25 and 1.5
        {13, 13, 16, 20, 26},       // 16.25 and 19.5
        {-11, -11, -14, -17, -22},  // the form's font: -13.75 and -16.5
        {-16, -16, -20, -24, -32},  // the About title's font
        {75, 75, 94, 113, 150},     // 93.75 and 112.5
        {177, 177, 221, 266, 354},  // 221.25 and 265.5
        {393, 393, 491, 590, 786},  // 491.25 and 589.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designed);
        EXPECT_EQ(picture::scaleToDpi(c.designed, 96), c.at96);
        EXPECT_EQ(picture::scaleToDpi(c.designed, 120), c.at120);
        EXPECT_EQ(picture::scaleToDpi(c.designed, 144), c.at144);
        EXPECT_EQ(picture::scaleToDpi(c.designed, 192), c.at192);
    }
}
