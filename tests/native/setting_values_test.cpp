/*
 * Exercises the parsers for whole numbers, switches and colours, and colourText, which turns a
 * stored colour back into text. Text that a parser refuses gives an empty result, which is not the
 * same as a parsed 0 or false. The range of seconds is a separate check, made on a number already
 * parsed.
 */
#include "authoring/setting_values.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

TEST(SettingValues, WholeNumbersAndTheSaversRangeOfSeconds) {
    EXPECT_EQ(parseWholeNumber("-5"), -5);
    EXPECT_EQ(parseWholeNumber("2147483647"), 2147483647);
    // 2147483648 is one past the largest signed 32-bit value; blanks and a plus sign are refused,
    // not skipped.
    for (const char* bad : {"5s", " 5", "", "2147483648", "+5", "0x10"})
        EXPECT_FALSE(parseWholeNumber(bad)) << bad;
    EXPECT_TRUE(secondsInRange(1));
    EXPECT_TRUE(secondsInRange(60));
    EXPECT_FALSE(secondsInRange(0));
    EXPECT_FALSE(secondsInRange(61));
}

TEST(SettingValues, Switches) {
    for (const char* on : {"on", "ON", "yes", "True", "1"}) EXPECT_EQ(parseSwitch(on), true) << on;
    for (const char* off : {"off", "No", "false", "0"}) EXPECT_EQ(parseSwitch(off), false) << off;
    // This asks whether there is a value at all: "off" gives a result that holds false and would
    // fail here.
    for (const char* bad : {"", "2", "onn", "y"}) EXPECT_FALSE(parseSwitch(bad)) << bad;
}

TEST(SettingValues, ColoursReadBackAsStored) {
    // The low byte comes first in the # form, so 0x00302010 reads #102030. Six digits have no room
    // for a nonzero top byte, so such values take 0x and eight digits.
    struct Case {
        std::uint32_t stored;
        const char* text;
    } cases[] = {{0x00302010, "#102030"},
                 {0, "#000000"},
                 {0x00FFFFFF, "#FFFFFF"},
                 {0x8000000F, "0x8000000F"},
                 {0xFF000000, "0xFF000000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(colourText(c.stored), c.text);
        EXPECT_EQ(parseColourText(c.text), c.stored) << c.text;
    }
    EXPECT_EQ(parseColourText("#a0b0c0"), 0x00C0B0A0u);
    EXPECT_EQ(parseColourText("0x00000001"), 1u);
    for (const char* bad :
         {"", "#12345", "0x1234567", "0x123456789", "0x-1234567", "102030", "0xGG000000"})
        EXPECT_FALSE(parseColourText(bad)) << bad;
}

}  // namespace
}  // namespace authoring
