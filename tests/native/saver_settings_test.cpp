/*
 * Pins down how stored settings reach a SaverTrailer: the key path built from a title, the reading
 * of a stored 32-bit number into a field, and the order of the kSettings table. Values go in
 * through applyStoredSetting or a direct field write and come back through settingValue. Table
 * rows are addressed by position, so reordering kSettings breaks these tests.
 */
#include <gtest/gtest.h>

#include "saver/logic/settings.h"

namespace {

TEST(SaverSettings, KeyPathFollowsTheTitleAndAnEmptyTitleUsesTheProductKey) {
    EXPECT_EQ(saver::settingsKeyPath("Autumn"), "\\Software\\Glimmerbox\\Autumn");
    EXPECT_EQ(saver::settingsKeyPath(""), "\\Software\\Glimmerbox");
    const std::string full(32, 'x');
    EXPECT_EQ(saver::settingsKeyPath(full), "\\Software\\Glimmerbox\\" + full);
}

TEST(SaverSettings, StoredValuesOverrideTheirFieldsAsTheirTypeReads) {
    // `setting` is an index into kSettings. Row 0 reads the number as signed, so 0xFFFFFFFF comes
    // back as -1, and 0 is not raised to the minimum of 1. Rows 1 to 4 are switches, where 7 or 2
    // becomes 1.
    const struct {
        std::size_t setting;
        std::uint32_t stored;
        std::int32_t value;
    } cases[] = {{0, 90, 90}, {0, 0, 0}, {0, 0xFFFFFFFFu, -1}, {1, 7, 1}, {1, 0, 0},
                 {2, 0, 0},   {3, 1, 1},          {4, 2, 1}, {4, 0, 0}};
    for (const auto& c : cases) {
        const saver::Setting& setting = saver::kSettings[c.setting];
        SCOPED_TRACE(std::string(setting.valueName) + " " + std::to_string(c.stored));
        glimmer::SaverTrailer trailer;
        // Starts true so that {2, 0, 0} passes only if the stored 0 clears it.
        trailer.Loop = true;
        saver::applyStoredSetting(trailer, setting, c.stored);
        EXPECT_EQ(saver::settingValue(trailer, setting), c.value);
    }
}

TEST(SaverSettings, AreTheFiveValuesInTheirStoringOrderOverTheirOwnFieldsAndControls) {
    glimmer::SaverTrailer trailer;
    trailer.Seconds = 9;
    trailer.Stretch = true;
    // The one switch left false, so a mix-up between Loop and another switch changes the values
    // list.
    trailer.Loop = false;
    trailer.Mute = true;
    trailer.KeepProportions = true;
    std::vector<std::string> names, controls;
    std::vector<std::int32_t> values;
    for (const saver::Setting& setting : saver::kSettings) {
        names.emplace_back(setting.valueName);
        controls.emplace_back(setting.control);
        values.push_back(saver::settingValue(trailer, setting));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Seconds", "Stretch", "Loop", "Mute",
                                               "KeepProportions"}));
    EXPECT_EQ(controls, (std::vector<std::string>{"edSeconds", "cbStretch", "cbLoop", "cbMute",
                                                  "cbKeepProportions"}));
    EXPECT_EQ(values, (std::vector<std::int32_t>{9, 1, 0, 1, 1}));
    EXPECT_EQ(saver::kSecondsSetting.minimum, 1);
    EXPECT_EQ(saver::kSecondsSetting.maximum, 60);
}

}  // namespace
