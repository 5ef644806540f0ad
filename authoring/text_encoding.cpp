/*
 * Converts UTF-8 text to one of three single-byte code pages, refusing what the page cannot hold
 * instead of replacing it, and offers helpers for code page names, line ends and # colours.
 * utf8ToCodePage takes two steps per character: nextCodePoint decodes it and moves the position
 * on, then toByte looks for its byte.
 */
#include "authoring/text_encoding.h"

#include <array>
#include <cstdio>

#include "authoring/refusal.h"
#include "common/ascii.h"
#include "common/colour_text.h"

namespace authoring {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page defines no character.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<unsigned char> toByte(char32_t c, CodePage page) {
    switch (page) {
        case CodePage::Ascii:
            if (c < 0x80) return static_cast<unsigned char>(c);
            return std::nullopt;
        case CodePage::Latin1:
            if (c < 0x100) return static_cast<unsigned char>(c);
            return std::nullopt;
        case CodePage::Windows1252:
            if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<unsigned char>(c);
            // The slot gives the byte: U+2019 stands at index 18 and becomes 0x92. The control
            // characters U+0080 to U+009F are not in the table and are refused here, though Latin1
            // takes them.
            for (std::size_t i = 0; i < kCp1252High.size(); ++i)
                if (kCp1252High[i] != 0 && kCp1252High[i] == c)
                    return static_cast<unsigned char>(0x80 + i);
            return std::nullopt;
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at `i`, advancing it; nothing for malformed input.
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& i) {
    // The caller must pass an `i` inside `s`; it stays put when the sequence is malformed.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Checked before the loop touches the following bytes, which might lie past the end.
    if (i + length > s.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: E2 82 AC gives 0x02, 0x82, then 0x20AC.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses a character spelt with more bytes than it needs, such as C0 80 for zero, along with
    // surrogates and values past the end of Unicode.
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += length;
    return c;
}

}  // namespace

std::optional<CodePage> codePageFromName(std::string_view name) {
    struct Alias {
        const char* name;
        CodePage page;
    };
    // Holds every name codePageName gives for the three pages, so a written codepage line can be
    // read again.
    static constexpr Alias kAliases[] = {
        {"1252", CodePage::Windows1252},
        {"cp1252", CodePage::Windows1252},
        {"windows-1252", CodePage::Windows1252},
        {"28591", CodePage::Latin1},
        {"iso-8859-1", CodePage::Latin1},
        {"latin1", CodePage::Latin1},
        {"20127", CodePage::Ascii},
        {"ascii", CodePage::Ascii},
        {"us-ascii", CodePage::Ascii},
    };
    for (const Alias& alias : kAliases)
        if (glimmer::equalsIgnoringAsciiCase(name, alias.name)) return alias.page;
    return std::nullopt;
}

const char* codePageName(CodePage page) {
    switch (page) {
        case CodePage::Windows1252:
            return "Windows-1252";
        case CodePage::Latin1:
            return "ISO-8859-1";
        case CodePage::Ascii:
            return "US-ASCII";
    }
    return "?";
}

glimmer::Result<std::string> utf8ToCodePage(std::string_view utf8, CodePage page) {
    std::string out;
    // Enough for the whole result, as each character takes at least one byte of UTF-8 and becomes
    // exactly one.
    out.reserve(utf8.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t at = i;
        auto c = nextCodePoint(utf8, i);
        ++characters;
        if (!c) return refusal("", "invalid UTF-8 at byte " + std::to_string(at + 1));
        auto b = toByte(*c, page);
        if (!b) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
            // Converting é€ to Latin1 stores E9 for the first, then refuses with "U+20AC at
            // character 2 is not in ISO-8859-1".
            return refusal("", std::string(code) + " at character " + std::to_string(characters) +
                                   " is not in " + codePageName(page));
        }
        out.push_back(static_cast<char>(*b));
    }
    return out;
}

std::string lfToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back in the input, so a line feed that already has its CR gets no second one:
        // a\nb\r\nc becomes a\r\nb\r\nc.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

std::optional<std::uint32_t> parseColour(std::string_view text) {
    // The # is required, so a bare 102030 gives nothing.
    if (!text.starts_with('#')) return std::nullopt;
    return glimmer::parseHexColour(text.substr(1));
}

}  // namespace authoring
