/*
 * Checks settings text in both directions: parseSettingsText must give the expected keys, values
 * and line numbers, and what quotedValue and settingLine write must parse back to the same text.
 * Both tests go through `parsed`, which turns a parse error into a test failure.
 */
#include "authoring/settings_text.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

// On an error this returns an empty list and the test runs on, so callers assert the size before
// they index.
std::vector<SettingLine> parsed(std::string_view text) {
    auto lines = parseSettingsText(text, "saver.ini");
    EXPECT_TRUE(lines.ok()) << lines.error().message();
    return lines ? *lines : std::vector<SettingLine>{};
}

TEST(SettingsText, ReadsKeysValuesAndLineNumbers) {
    auto lines = parsed(
        "\xEF\xBB\xBF; comment\r\n"
        "Title = \"  two  spaces \"\r\n"
        "\n"
        "  # another comment\n"
        "picture=001.jpg\n"
        "picture = my pictures/a b.jpg  \n"
        "url =\n"
        "description = \"say \\\"hi\\\"\\r\\n\\\\ \\t\\x01\"");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].key, "title");
    EXPECT_EQ(lines[0].value, "  two  spaces ");
    EXPECT_EQ(lines[0].line, 2u);
    EXPECT_EQ(lines[1].value, "001.jpg");
    EXPECT_EQ(lines[2].value, "my pictures/a b.jpg");
    EXPECT_EQ(lines[2].line, 6u);
    EXPECT_EQ(lines[3].value, "");
    EXPECT_EQ(lines[4].value, "say \"hi\"\r\n\\ \t\x01");
}

TEST(SettingsText, QuotedValuesReadBackAsWritten) {
    for (std::string text :
         {std::string(""), std::string(" lead and trail "),
          std::string("quote \" backslash \\ tab \t"), std::string("CR LF \r\n lone \n \r"),
          std::string("\x01\x1F\x7F"), std::string("Caf\xC3\xA9 \xE2\x82\xAC ; # = [x]")}) {
        const std::string line = settingLine("title", quotedValue(text));
        // The first line break must be the closing one, which proves that those inside the value
        // were escaped.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
        auto lines = parsed(line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].value, text);
    }
}

}  // namespace
}  // namespace authoring
