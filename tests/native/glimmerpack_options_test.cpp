/*
 * Runs command lines through parseCommandLine and checks the command or the error that comes back.
 * A good line yields one alternative of a variant, either the options of a command or a request
 * for help, and std::get takes it out once the parse is known to have worked. A bad line yields a
 * BadOption error whose text is compared with a table. No test creates the files it names, so
 * parsing has to succeed without opening them.
 */
#include <gtest/gtest.h>

#include "tools/glimmerpack/options.h"

namespace glimmerpack {
namespace {

// Taking a vector by value lets the tests pass braced lists. That vector is gone when the call
// returns, so a command has to own the text that is read from it later.
glimmer::Result<Command> parse(std::vector<std::string> args) { return parseCommandLine(args); }

TEST(CommandLine, SaverWithEveryOption) {
    auto p = parse({"saver",      "-o",        "out.scr",   "--image",
                    "bare.exe",   "--title",   "T",         "--description",
                    "D",          "--url",     "U",         "--seconds",
                    "12",         "--stretch", "--keep-proportions", "--no-loop", "--mute",
                    "--gradient", "#102030",   "#FFFFFF",   "--background",
                    "bg.bmp",     "--sound",   "s.wav",     "--codepage",
                    "28591",      "--quality", "75",        "a.jpg",
                    "b.gif"});
    ASSERT_TRUE(p.ok()) << p.error().message();
    const auto& o = std::get<SaverOptions>(*p);
    EXPECT_EQ(o.output, "out.scr");
    EXPECT_EQ(o.image, std::filesystem::path("bare.exe"));
    EXPECT_EQ(o.title, "T");
    EXPECT_EQ(o.description, "D");
    EXPECT_EQ(o.url, "U");
    EXPECT_EQ(o.seconds, 12);
    EXPECT_TRUE(o.stretch);
    EXPECT_TRUE(o.keepProportions);
    EXPECT_FALSE(o.loop);
    EXPECT_TRUE(o.mute);
    // The byte order is turned round, as in a Windows COLORREF: #102030 has red 0x10, green 0x20
    // and blue 0x30, and red ends up in the lowest byte. White looks the same either way, so the
    // start colour is the one that proves the order.
    EXPECT_EQ(o.gradientStart, 0x00302010u);
    EXPECT_EQ(o.gradientStop, 0x00FFFFFFu);
    EXPECT_EQ(o.background, std::filesystem::path("bg.bmp"));
    EXPECT_EQ(o.sound, std::filesystem::path("s.wav"));
    EXPECT_EQ(o.codePage, authoring::CodePage::Latin1);
    EXPECT_EQ(o.quality, 75);
    // The arguments that belong to no option become the pictures, in the order given.
    EXPECT_EQ(o.pictures, (std::vector<std::filesystem::path>{"a.jpg", "b.gif"}));
}

TEST(CommandLine, SaverDefaults) {
    auto p = parse({"saver", "--title", "T", "-o", "o.scr", "p.bmp"});
    ASSERT_TRUE(p.ok()) << p.error().message();
    const auto& o = std::get<SaverOptions>(*p);
    EXPECT_EQ(o.seconds, 5);
    EXPECT_FALSE(o.stretch);
    EXPECT_FALSE(o.keepProportions);
    EXPECT_TRUE(o.loop);
    EXPECT_FALSE(o.mute);
    EXPECT_EQ(o.gradientStart, 0u);
    EXPECT_EQ(o.gradientStop, 0u);
    EXPECT_FALSE(o.image);
    EXPECT_EQ(o.codePage, authoring::CodePage::Windows1252);
    EXPECT_EQ(o.quality, 92);
}

TEST(CommandLine, SetupAndInspectAndHelp) {
    auto s = parse({"setup", "-o", "i.exe", "--saver", "s.scr", "--name", "n.scr", "--title", "X"});
    ASSERT_TRUE(s.ok()) << s.error().message();
    const auto& o = std::get<SetupOptions>(*s);
    EXPECT_EQ(o.saver, "s.scr");
    EXPECT_EQ(o.name, "n.scr");
    EXPECT_EQ(o.title, "X");
    auto defaults = parse({"setup", "-o", "i.exe", "--saver", "s.scr"});
    ASSERT_TRUE(defaults.ok());
    // A name left out stays empty here instead of being filled with a default, so later code can
    // tell the two cases apart.
    EXPECT_FALSE(std::get<SetupOptions>(*defaults).name);
    auto i = parse({"inspect", "f.exe"});
    ASSERT_TRUE(i.ok());
    EXPECT_EQ(std::get<InspectOptions>(*i).file, "f.exe");
    // An empty command line counts as a request for help and not as an error. Help also wins over
    // missing arguments: "saver --help" has no output, title or picture and still parses.
    for (auto args : std::vector<std::vector<std::string>>{{},
                                                           {"--help"},
                                                           {"help"},
                                                           {"help", "saver"},
                                                           {"saver", "--help"},
                                                           {"setup", "-h"},
                                                           {"inspect", "--help"}})
        EXPECT_TRUE(parse(args).ok() && std::holds_alternative<HelpRequest>(*parse(args)));
    EXPECT_EQ(std::get<HelpRequest>(*parse({"setup", "--help"})).topic, "setup");
}

TEST(CommandLine, PicturesAfterDoubleDashMayStartWithADash) {
    auto p = parse({"saver", "-o", "o.scr", "--title", "T", "--", "-odd.jpg"});
    ASSERT_TRUE(p.ok()) << p.error().message();
    EXPECT_EQ(std::get<SaverOptions>(*p).pictures.front(), "-odd.jpg");
}

TEST(CommandLine, Errors) {
    // Several rows break more than one rule, and the expected text fixes which is reported. "saver
    // --seconds 0" also lacks -o, a title and pictures, yet the bad value is named, so values are
    // checked before required options. Among those, -o comes before --title, and --title before
    // the pictures.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"bogus"}, "unknown command bogus"},
        {{"help", "x"}, "help: unknown command x"},
        {{"saver", "--title", "T", "p.bmp"}, "saver: -o OUT.scr is required"},
        {{"saver", "-o", "o.scr", "p.bmp"}, "saver: --title is required"},
        {{"saver", "-o", "o.scr", "--title", "T"}, "saver: no pictures given"},
        {{"saver", "-o"}, "-o needs a value"},
        {{"saver", "--seconds", "0"}, "--seconds: 0 is not a whole number from 1 to 60"},
        {{"saver", "--seconds", "61"}, "--seconds: 61 is not"},
        {{"saver", "--seconds", "5x"}, "--seconds: 5x is not"},
        {{"saver", "--quality", "101"}, "--quality: 101 is not a whole number from 1 to 100"},
        {{"saver", "--gradient", "#000000"}, "--gradient needs a value"},
        {{"saver", "--gradient", "red", "#000000"}, "--gradient: colour red is not of the form"},
        {{"saver", "--codepage", "1251"}, "unsupported code page 1251"},
        {{"saver", "--frobnicate"}, "unknown option --frobnicate"},
        {{"setup", "--saver", "s.scr"}, "setup: -o OUT.exe is required"},
        {{"setup", "-o", "i.exe"}, "setup: --saver SAVER.scr is required"},
        {{"setup", "-o", "i.exe", "--saver", "s", "extra"}, "setup: unexpected argument extra"},
        {{"inspect"}, "inspect: no file given"},
        {{"inspect", "a", "b"}, "inspect: only one file at a time"},
    };
    for (const Case& c : cases) {
        auto p = parse(c.args);
        ASSERT_FALSE(p.ok()) << c.error;
        EXPECT_EQ(p.error().kind, glimmer::ErrorKind::BadOption) << c.error;
        // A command line has no position in a file to point at, so the offset stays unset.
        EXPECT_FALSE(p.error().offset) << c.error;
        // rfind with position 0 matches at the start of the message or not at all, so a row may
        // give a shortened text: "--seconds: 61 is not" accepts whatever follows it.
        EXPECT_EQ(p.error().message().rfind(c.error, 0), 0u) << "got: " << p.error().message();
    }
}

}  // namespace
}  // namespace glimmerpack
