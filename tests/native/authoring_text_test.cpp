/*
 * Checks the text side of authoring: UTF-8 to code page bytes and back, line breaks, colours,
 * field limits, the saver's settings, and extensions and file names. Most checks go through
 * valueOf, which turns a Result into an optional, so that a converted value or a refusal can be
 * tested in one expression and the message picked up on the way. Non-ASCII text is spelled in byte
 * escapes, which keeps the expected bytes visible and independent of the source file's encoding.
 */
#include <gtest/gtest.h>

#include "authoring/input_kind.h"
#include "authoring/package_texts.h"
#include "authoring/text_encoding.h"

namespace authoring {
namespace {

// The converted bytes, or nothing with the refusal's message in `why`.
template <class T>
std::optional<T> valueOf(const glimmer::Result<T>& result, std::string* why = nullptr) {
    // On success `why` is left alone and keeps any earlier message, so a test that reuses one
    // string must read it right after the refusal it belongs to.
    if (result) return *result;
    if (why) *why = result.error().message();
    return std::nullopt;
}

std::optional<std::string> to1252(std::string_view text, std::string* why = nullptr) {
    return valueOf(utf8ToCodePage(text, CodePage::Windows1252), why);
}

TEST(Utf8To1252, ConvertsTheHighCharacters) {
    // U+00E9 keeps its value as the byte 0xE9. The euro sign, œ and the quotation mark do not:
    // Windows-1252 puts them between 0x80 and 0x9F, so they need a lookup.
    EXPECT_EQ(to1252("Caf\xC3\xA9"), "Caf\xE9");            // é
    EXPECT_EQ(to1252("\xE2\x82\xAC 5"), "\x80 5");          // €
    EXPECT_EQ(to1252("\xC5\x93\xE2\x80\x9C"), "\x9C\x93");  // œ “
    EXPECT_EQ(to1252("\xC3\xBF\xC2\xA0"), "\xFF\xA0");      // ÿ, no-break space
    EXPECT_EQ(to1252("plain ASCII"), "plain ASCII");
}

TEST(Utf8To1252, RefusesWhatTheCodePageCannotHold) {
    std::string why;
    EXPECT_FALSE(to1252("a\xE4\xB8\xAD", &why));  // 中
    // Positions count characters from 1, not bytes: the three bytes E4 B8 AD are the one character
    // U+4E2D, the second in the text.
    EXPECT_EQ(why, "U+4E2D at character 2 is not in Windows-1252");
    EXPECT_FALSE(to1252("\xC2\x81", &why));          // U+0081 is undefined in 1252
    EXPECT_FALSE(to1252("\xF0\x9F\x98\x80", &why));  // emoji
    EXPECT_FALSE(to1252("bad \xC3", &why));
    // Broken UTF-8 has no characters to count, so the position is a byte, again from 1: the lone
    // 0xC3 follows "bad" and a space.
    EXPECT_EQ(why, "invalid UTF-8 at byte 5");
    // Decoded loosely, C0 AF would be a second spelling of "/" (0x2F), and ED A0 80 below it
    // U+D800, half of a surrogate pair.
    EXPECT_FALSE(to1252("\xC0\xAF", &why));      // overlong
    EXPECT_FALSE(to1252("\xED\xA0\x80", &why));  // surrogate
}

TEST(Utf8ToOtherCodePages, Latin1AndAscii) {
    // Latin-1 maps U+0081 straight to the byte 0x81, which Windows-1252 refuses.
    EXPECT_EQ(valueOf(utf8ToCodePage("\xC2\x81\xC3\xA9", CodePage::Latin1)), "\x81\xE9");
    EXPECT_FALSE(utf8ToCodePage("\xE2\x82\xAC", CodePage::Latin1));
    EXPECT_FALSE(utf8ToCodePage("\xC3\xA9", CodePage::Ascii));
    // A page can be named by its name or its number, and case does not matter for "ascii". A real
    // code page outside the three supported, such as 1251, is refused.
    EXPECT_EQ(codePageFromName("Windows-1252"), CodePage::Windows1252);
    EXPECT_EQ(codePageFromName("28591"), CodePage::Latin1);
    EXPECT_EQ(codePageFromName("ascii"), CodePage::Ascii);
    EXPECT_FALSE(codePageFromName("1251"));
}

TEST(CodePageToUtf8, IsTheInverseOfTheConversionToBytes) {
    for (CodePage page : {CodePage::Windows1252, CodePage::Latin1, CodePage::Ascii}) {
        // Counting guards against a converter that refuses too much, since refused bytes are
        // skipped below. The loop starts at 1, so the full count is 255: less five for
        // Windows-1252 is 250, and US-ASCII has 1 to 127.
        std::size_t defined = 0;
        for (unsigned b = 1; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            auto utf8 = codePageToUtf8(byte, page);
            if (!utf8) continue;
            ++defined;
            EXPECT_EQ(valueOf(utf8ToCodePage(*utf8, page)), byte) << codePageName(page) << b;
        }
        // Windows-1252 leaves five bytes undefined, US-ASCII the upper half.
        EXPECT_EQ(defined, page == CodePage::Windows1252 ? 250u
                           : page == CodePage::Latin1    ? 255u
                                                         : 127u);
    }
    EXPECT_EQ(valueOf(codePageToUtf8("Caf\xE9 \x80 \x9C\x93", CodePage::Windows1252)),
              "Caf\xC3\xA9 \xE2\x82\xAC \xC5\x93\xE2\x80\x9C");
    // The same byte that is the euro sign in Windows-1252 is the control character U+0080 here.
    EXPECT_EQ(valueOf(codePageToUtf8("\x80", CodePage::Latin1)), "\xC2\x80");
    std::string why;
    EXPECT_FALSE(valueOf(codePageToUtf8("ab\x81", CodePage::Windows1252), &why));
    EXPECT_EQ(why, "byte 0x81 at character 3 is not in Windows-1252");
    EXPECT_FALSE(valueOf(codePageToUtf8("\xE9", CodePage::Ascii), &why));
    EXPECT_EQ(why, "byte 0xE9 at character 1 is not in US-ASCII");
}

TEST(LineBreaks, LfBecomesCrLf) {
    EXPECT_EQ(lfToCrLf("a\nb"), "a\r\nb");
    // A break that already has its CR is left alone, so converting a text twice does no harm.
    EXPECT_EQ(lfToCrLf("a\r\nb"), "a\r\nb");
    EXPECT_EQ(lfToCrLf("\n\n"), "\r\n\r\n");
    EXPECT_EQ(lfToCrLf("none"), "none");
}

TEST(Colour, HashRrggbbIsStoredAs00BBGGRR) {
    // The byte order turns round: red 0x11 comes first in the text and ends up lowest in the
    // number. Hex digits may be in either case.
    EXPECT_EQ(parseColour("#112233"), 0x00332211u);
    EXPECT_EQ(parseColour("#ff0000"), 0x000000FFu);
    EXPECT_EQ(parseColour("#0000FF"), 0x00FF0000u);
    // In turn: no hash sign, a digit short, a digit too many, letters that are not hex digits, and
    // nothing at all.
    for (const char* bad : {"112233", "#12345", "#1234567", "#GG0000", ""})
        EXPECT_FALSE(parseColour(bad)) << bad;
}

TEST(FieldText, LimitsCountCodePageBytes) {
    std::string error;
    std::string thirtyTwoEuros;
    // Each euro sign is three bytes in UTF-8 but one in Windows-1252, so the 96 bytes become 32
    // and just fill the title. Counting before the conversion would refuse them.
    for (int i = 0; i < 32; ++i) thirtyTwoEuros += "\xE2\x82\xAC";  // 96 UTF-8 bytes
    EXPECT_TRUE(fieldText(thirtyTwoEuros, "title", glimmer::kTitleWidth, CodePage::Windows1252));
    EXPECT_FALSE(valueOf(
        fieldText(thirtyTwoEuros + "x", "title", glimmer::kTitleWidth, CodePage::Windows1252),
        &error));
    EXPECT_EQ(error, "title: 33 characters, at most 32 fit");
    // The explicit length of 3 carries the NUL into the string; without it the text would be just
    // "a".
    EXPECT_FALSE(
        valueOf(fieldText(std::string("a\0b", 3), "title", 32, CodePage::Windows1252), &error));
    EXPECT_EQ(error, "title: holds a NUL character");
    // The converter's refusal gets the field's name.
    EXPECT_FALSE(valueOf(fieldText("a\xE4\xB8\xAD", "url", 32, CodePage::Windows1252), &error));
    EXPECT_EQ(error, "url: U+4E2D at character 2 is not in Windows-1252");
}

TEST(SaverSettings, DescriptionIsStoredWithCrLfAndCountedSo) {
    SaverDocument o;
    o.title = "T";
    // 101 + 1 + 99 is 201 characters, and the CR added before the LF makes 202, the most that
    // fits.
    o.description = std::string(101, 'x') + "\n" + std::string(99, 'y');  // 202 after CR LF
    auto t = saverSettings(o);
    ASSERT_TRUE(t) << t.error().message();
    EXPECT_EQ(t->Description.size(), 202u);
    EXPECT_EQ(t->Description.substr(101, 2), "\r\n");
    // One character more makes 203 with the CR, though the text as typed has only 202.
    o.description += "z";
    EXPECT_FALSE(saverSettings(o));
    // Each field is made valid again before the next is tested, so every refusal can come only
    // from the field just changed.
    o.description = "";
    o.url = std::string(102, 'u');
    EXPECT_FALSE(saverSettings(o));
    o.url = "";
    o.title = "";
    std::string error;
    EXPECT_FALSE(valueOf(saverSettings(o), &error));
    EXPECT_EQ(error, "title: must not be empty (it names the settings' registry key)");
}

TEST(StoredExtension, KnownTypesOnly) {
    // Pictures keep their own extension where it names their kind, in lower case.
    EXPECT_EQ(storedExtension(glimmer::PictureType::Jpeg, ".JPG"), ".jpg");
    EXPECT_EQ(storedExtension(glimmer::PictureType::Jpeg, ".jpeg"), ".jpeg");
    // An extension that names another kind gives way to the usual one for the picture's real type.
    EXPECT_EQ(storedExtension(glimmer::PictureType::Jpeg, ".png"), ".jpg");
    EXPECT_EQ(storedExtension(glimmer::PictureType::Icon, ""), ".ico");
    EXPECT_EQ(storedExtension(glimmer::PictureType::Gif, ".bmp"), ".gif");
    std::string error;
    // Takes a whole file name, unlike storedExtension, and returns the extension in lower case.
    EXPECT_EQ(valueOf(soundExtension("Chime.WAV")), ".wav");
    EXPECT_FALSE(valueOf(soundExtension("x.ogg"), &error));
    EXPECT_EQ(error, "x.ogg: unknown sound type \".ogg\" (use .mid, .mp3 or .wav)");
}

TEST(SaverFileName, BareWindowsNamesEndingInScr) {
    EXPECT_EQ(valueOf(saverFileName("Sunsets.scr", CodePage::Windows1252)), "Sunsets.scr");
    // The result is in code page bytes, é being the single 0xE9, and the extension keeps its case.
    EXPECT_EQ(valueOf(saverFileName("Caf\xC3\xA9.SCR", CodePage::Windows1252)), "Caf\xE9.SCR");
    // 252 + 4 makes 256 bytes, the longest name accepted; the last entry of the list below has
    // 257.
    EXPECT_EQ(saverFileName(std::string(252, 'n') + ".scr", CodePage::Windows1252)->size(), 256u);
    // Besides empty names, folders, drives and wrong extensions, these are names Windows treats
    // specially: it drops a trailing dot or space, and takes device names such as CON for the
    // device even with an extension or a space behind them.
    for (std::string bad :
         {std::string(""), std::string("."), std::string(".."), std::string("dir\\a.scr"),
          std::string("dir/a.scr"), std::string("C:a.scr"), std::string("a?.scr"),
          std::string("a.scr."), std::string("a.scr "), std::string("a.exe"),
          std::string("con.scr"), std::string("con .scr"), std::string("CONOUT$.scr"),
          std::string("tab\t.scr"), std::string(253, 'n') + ".scr"})
        EXPECT_FALSE(saverFileName(bad, CodePage::Windows1252)) << bad;
}

}  // namespace
}  // namespace authoring
