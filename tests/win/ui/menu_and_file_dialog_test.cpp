/*
 * Checks the text conversions around file dialogs and menus: result buffer to paths, file kinds to
 * filter string, shortcut key to label.
 */
#include <gtest/gtest.h>

#include "ui/file_dialog.h"
#include "ui/main_menu.h"

namespace {

TEST(FileDialog, ChosenPathsOfOneFileOrOfSeveralInAFolder) {
    using namespace std::string_literals;
    const struct {
        std::wstring buffer;
        std::vector<std::wstring> paths;
    } cases[] = {
        {L"C:\\pics\\sea.jpg\0\0"s, {L"C:\\pics\\sea.jpg"}},
        {L"C:\\pics\0sea.jpg\0hill.gif\0\0"s, {L"C:\\pics\\sea.jpg", L"C:\\pics\\hill.gif"}},
        {L"C:\\\0sea.jpg\0hill.gif\0\0"s, {L"C:\\sea.jpg", L"C:\\hill.gif"}},
        {L"\0\0"s, {}},
        {L"C:\\no-terminator"s, {L"C:\\no-terminator"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::chosenPaths(c.buffer), c.paths);
    // Each label and pattern ends in a null, and one more closes the list.
    EXPECT_EQ(ui::dialogFilter({.kinds = {{L"Savers", L"*.scr"}, {L"All", L"*.*"}}}),
              L"Savers\0*.scr\0All\0*.*\0\0"s);
}

TEST(MainMenu, ShortcutTexts) {
    EXPECT_EQ(ui::shortcutText({FCONTROL, 'S'}), L"Ctrl+S");
    EXPECT_EQ(ui::shortcutText({FCONTROL | FSHIFT, 'S'}), L"Ctrl+Shift+S");
    // Virtual-key codes, not characters: VK_DELETE equals '.' and VK_F5 equals 't', so they need
    // names.
    EXPECT_EQ(ui::shortcutText({0, VK_DELETE}), L"Del");
    EXPECT_EQ(ui::shortcutText({0, VK_F5}), L"F5");
    EXPECT_EQ(ui::shortcutText({0, VK_ESCAPE}), L"Esc");
    EXPECT_EQ(ui::shortcutText({FALT, VK_UP}), L"Alt+Up");
}

}  // namespace
