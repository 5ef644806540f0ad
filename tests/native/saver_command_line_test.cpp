/*
 * Checks how a screen saver's command line is taken apart: the line is split into arguments, one
 * is picked by position, its second character gives the mode, and another is read as a signed
 * 32-bit number. Each function has its own test; what is missing or does not parse comes back as
 * an empty string, a zero character or no value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/logic/command_line.h"

using saver::argumentAt;
using saver::modeLetter;
using saver::parseWindowHandleArgument;
using saver::splitCommandLine;
using Args = std::vector<std::string>;

// Quotes are dropped and keep blanks together without ending the argument, so a"b c"d is the
// single argument ab cd. A pair of quotes with nothing inside still counts as an argument, while a
// run of blanks yields none. Control characters such as 0x01 and 0x1F separate just as blanks do.
TEST(SplitCommandLine, SeparatorsQuotesAndEmptyParts) {
    const struct {
        const char* line;
        Args expected;
    } cases[] = {
        {"saver.scr /s", {"saver.scr", "/s"}},
        {"  saver.scr\t\t/p   1234  ", {"saver.scr", "/p", "1234"}},
        {"\x01saver\x1f/c\x20x", {"saver", "/c", "x"}},
        {"\"C:\\Program Files\\a.scr\" \"/s\"", {"C:\\Program Files\\a.scr", "/s"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"saver \"/p 12", {"saver", "/p 12"}},  // an unclosed quote runs to the end
        {"saver \"\" x", {"saver", "", "x"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.expected) << c.line;
}

// Index 2 is one past the last argument and 99 far past it. Both give an empty string, so a caller
// need not check the count first.
TEST(SplitCommandLine, MissingArgumentsReadEmpty) {
    const Args args = splitCommandLine("saver.scr /p");
    EXPECT_EQ(argumentAt(args, 1), "/p");
    EXPECT_EQ(argumentAt(args, 2), "");
    EXPECT_EQ(argumentAt(args, 99), "");
}

// The first character is not judged, so xs gives S just as /s does, and whatever follows the
// second is ignored. Text shorter than two characters gives zero.
TEST(ModeLetter, SecondCharacterUpperCased) {
    const struct {
        const char* argument;
        char letter;
    } cases[] = {
        {"/s", 'S'}, {"/S", 'S'}, {"-s", 'S'}, {"/s:0", 'S'},     {"xs", 'S'},
        {"/p", 'P'}, {"/a", 'A'}, {"/c", 'C'}, {"/c:1234", 'C'},  {"/x", 'X'},
        {"s", '\0'}, {"", '\0'},  {"/1", '1'}, {"/\xe9", '\xe9'},  // only a to z change case
    };
    for (const auto& c : cases) EXPECT_EQ(modeLetter(c.argument), c.letter) << c.argument;
}

// The whole text has to be one number, so a leading blank, a trailing letter or a second sign
// yields no value. The range is lopsided: -2147483648 fits, 2147483648 does not.
TEST(WindowHandleArgument, SignedDecimalOrAbsent) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"1234", 1234},
        {"-1", -1},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"12ab", std::nullopt},
        {"0x10", std::nullopt},
        {" 12", std::nullopt},
        {"+", std::nullopt},
        {"+-5", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseWindowHandleArgument(c.text), c.value) << c.text;
}
