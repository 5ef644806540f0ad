/*
 * Checks the text form of a saver's settings in both directions. saverIniText writes one KEY =
 * VALUE line per setting and parseSaverIni reads such text back, joining relative file names to a
 * given folder. Most tests start from one filled-in SaverIni, and the round trip compares it field
 * by field with what was read. Text that cannot be read gives an error naming the file and the
 * line, and its wording is checked to the letter.
 */
#include "authoring/saver_ini.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

namespace fs = std::filesystem;

SaverIni fullIni() {
    SaverIni ini;
    ini.image = "bare-saver.exe";
    SaverDocument& d = ini.document;
    // Quotes and bytes beyond ASCII: the quotes must be escaped in the text, the UTF-8 bytes pass
    // through as they are.
    d.title = "Caf\xC3\xA9 \"Sunsets\"";
    d.description = "First line\nSecond line";
    d.url = "https://example.org/";
    d.seconds = 7;
    d.stretch = true;
    d.keepProportions = true;
    d.loop = false;
    d.mute = true;
    // Red sits in the lowest byte, so 0x00302010 is written as #102030. The other colour has its
    // top byte set and does not fit that form, so it is written as a plain hex number.
    d.gradientStart = 0x00302010;
    d.gradientStop = 0x80000005;
    d.codePage = CodePage::Latin1;
    d.background = "background.bmp";
    d.sound = "sound.wav";
    d.pictures = {"001.jpg", "002.gif"};
    d.reserved = {0x01, 0x00, 0xA0};
    return ini;
}

// Comparing each setting on its own makes a failure name the one that differs. A new setting must
// be added here too, or the round trip will not notice its loss.
void expectSame(const SaverIni& a, const SaverIni& b) {
    EXPECT_EQ(a.image, b.image);
    const SaverDocument &x = a.document, &y = b.document;
    EXPECT_EQ(x.title, y.title);
    EXPECT_EQ(x.description, y.description);
    EXPECT_EQ(x.url, y.url);
    EXPECT_EQ(x.seconds, y.seconds);
    EXPECT_EQ(x.stretch, y.stretch);
    EXPECT_EQ(x.keepProportions, y.keepProportions);
    EXPECT_EQ(x.loop, y.loop);
    EXPECT_EQ(x.mute, y.mute);
    EXPECT_EQ(x.gradientStart, y.gradientStart);
    EXPECT_EQ(x.gradientStop, y.gradientStop);
    EXPECT_EQ(x.codePage, y.codePage);
    EXPECT_EQ(x.background, y.background);
    EXPECT_EQ(x.sound, y.sound);
    EXPECT_EQ(x.pictures, y.pictures);
    EXPECT_EQ(x.reserved, y.reserved);
}

SaverIni parsed(const std::string& text, const fs::path& folder = "") {
    auto ini = parseSaverIni(text, folder, "saver.ini");
    EXPECT_TRUE(ini.ok()) << ini.error().message();
    // A failed parse has already been reported, so an empty SaverIni lets the calling test run on
    // instead of dereferencing an error.
    return ini ? *ini : SaverIni{};
}

TEST(SaverIni, TextOfEverySetting) {
    // The line break inside a comment becomes a question mark; otherwise the rest would start a
    // line of its own and be read as a setting. A description of two lines becomes two description
    // keys, in order.
    EXPECT_EQ(saverIniText(fullIni(), {"from Demo.scr", "evil\nline"}),
              "; from Demo.scr\n"
              "; evil?line\n"
              "image = bare-saver.exe\n"
              "title = \"Caf\xC3\xA9 \\\"Sunsets\\\"\"\n"
              "description = \"First line\"\n"
              "description = \"Second line\"\n"
              "url = \"https://example.org/\"\n"
              "seconds = 7\n"
              "stretch = on\n"
              "keep-proportions = on\n"
              "loop = off\n"
              "mute = on\n"
              "gradient = #102030 0x80000005\n"
              "codepage = ISO-8859-1\n"
              "background = background.bmp\n"
              "sound = sound.wav\n"
              "picture = 001.jpg\n"
              "picture = 002.gif\n"
              "reserved = 01 00 A0\n");
}

TEST(SaverIni, ReadsBackWhatItWrites) {
    std::vector<SaverIni> cases(5, fullIni());
    // Optional settings that are absent must come back absent, not as empty names.
    cases[1].image.reset();
    cases[1].document.background.reset();
    cases[1].document.sound.reset();
    cases[1].document.reserved = {};
    cases[1].document.description = "";
    // Four lines, three of them empty: the breaks at the start and the end must survive too.
    cases[2].document.description = "\nmiddle\n\n";
    // Spaces at the ends count as part of the title, though spaces around an unquoted value are
    // dropped.
    cases[2].document.title = "  spaces  \t";
    cases[3].document.description = "lone CR \r and tab \t inside";
    // File names with inner or leading spaces and with quotes of their own must come back
    // unchanged.
    cases[3].document.pictures = {"my pictures/a b.jpg", " lead.jpg", "\"quoted\".gif"};
    cases[4].document.url = "";
    cases[4].document.codePage = CodePage::Ascii;
    for (const SaverIni& ini : cases) {
        SCOPED_TRACE(saverIniText(ini, {}));
        // Parsed with an empty folder, so relative names stay as they were written.
        expectSame(parsed(saverIniText(ini, {})), ini);
    }
}

TEST(SaverIni, LeftOutKeysTakeTheDefaultsAndNamesTheirFolder) {
    // Keys are read in either case, yes means on, and the spaces around the equals sign may be
    // left out. An empty background means none. A relative picture is joined to the folder, an
    // absolute one is kept.
    SaverIni ini = parsed(
        "title = Plain words\npicture = a.jpg\npicture=/abs/b.gif\n"
        "background =\nSTRETCH = yes\n",
        "some/folder");
    EXPECT_EQ(ini.document.title, "Plain words");
    EXPECT_EQ(ini.document.pictures,
              (std::vector<fs::path>{fs::path("some/folder") / "a.jpg", "/abs/b.gif"}));
    EXPECT_FALSE(ini.image);
    EXPECT_FALSE(ini.document.background);
    EXPECT_TRUE(ini.document.stretch);
    // A fresh document supplies the expected values, so a changed default needs no change here.
    const SaverDocument defaults;
    EXPECT_EQ(ini.document.seconds, defaults.seconds);
    EXPECT_EQ(ini.document.loop, defaults.loop);
    EXPECT_EQ(ini.document.codePage, defaults.codePage);
    EXPECT_EQ(ini.document.reserved, defaults.reserved);
}

// The syntax's refusals first, then those of the keys.
TEST(SaverIni, RefusalsNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"title = ok\nno equals sign\n", "saver.ini, line 2: expected KEY = VALUE"},
        {" = value", "saver.ini, line 1: expected KEY = VALUE"},
        {"title = \"open", "saver.ini, line 1: no closing quote"},
        {"title = \"ends in a backslash\\", "saver.ini, line 1: no closing quote"},
        {"title = \"a\" b", "saver.ini, line 1: text after the closing quote"},
        {"title = \"\\q\"", "saver.ini, line 1: unknown escape \\q"},
        {"title = \"\\x8A\"",
         "saver.ini, line 1: \\x must be followed by two hex digits from 00 to 7F"},
        {"title = \"\\x4\"",
         "saver.ini, line 1: \\x must be followed by two hex digits from 00 to 7F"},
        {"title = a\ncolour = red", "saver.ini, line 2: unknown key \"colour\""},
        {"title = a\ntitle = b", "saver.ini, line 2: title is given more than once"},
        {"seconds = five", "saver.ini, line 1: seconds: five is not a whole number"},
        {"seconds = 2147483648", "saver.ini, line 1: seconds: 2147483648 is not a whole number"},
        {"loop = maybe", "saver.ini, line 1: loop: maybe is neither on nor off"},
        {"gradient = #102030",
         "saver.ini, line 1: gradient: #102030 is not two colours such as #102030 #405060"},
        {"gradient = #102030 red",
         "saver.ini, line 1: gradient: #102030 red is not two colours such as #102030 #405060"},
        {"codepage = 1251",
         "saver.ini, line 1: codepage: unsupported code page 1251 (1252, 28591, 20127)"},
        {"reserved = 01 02",
         "saver.ini, line 1: reserved: 01 02 is not 3 bytes in hex such as 01 00 00"},
        {"reserved = 01 02 0304",
         "saver.ini, line 1: reserved: 01 02 0304 holds more than 3 bytes"},
        {"reserved = 1 2 3",
         "saver.ini, line 1: reserved: 1 2 3 is not 3 bytes in hex such as 01 00 00"},
        {"picture =", "saver.ini, line 1: picture: needs a file name"},
        {"\n\npicture", "saver.ini, line 3: expected KEY = VALUE"},
    };
    for (const Case& c : cases) {
        auto ini = parseSaverIni(c.text, "", "saver.ini");
        // Stops at a text that was wrongly accepted, since there would be no error to read on the
        // next line.
        ASSERT_FALSE(ini.ok()) << c.text;
        EXPECT_EQ(ini.error().message(), c.message);
    }
}

}  // namespace
}  // namespace authoring
