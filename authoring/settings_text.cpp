/*
 * Reads a settings file into lines of key and value, and writes texts in the quoted form it can
 * read back. parseSettingsText cuts the text line by line, trims blanks and hands a value that
 * starts with a quote to unquoted; a bare value is kept as it stands, backslashes included.
 * quotedValue and unquoted share one table of escapes, so a change to it alters both directions at
 * once.
 */
#include "authoring/settings_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "authoring/refusal.h"
#include "common/ascii.h"

namespace authoring {
namespace {

constexpr std::string_view kBlank = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The escapes of a quoted text besides \xHH: a character and the letter that stands for
// it behind the backslash.
struct Escape {
    char character;
    char letter;
};
constexpr Escape kEscapes[] = {{'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

// The text of `value` (which starts with a quote) up to its closing quote; nothing but
// blanks may follow it.
glimmer::Result<std::string> unquoted(std::string_view value, const std::string& where) {
    std::string out;
    // Starts behind the opening quote. A backslash takes the next character with it, so an escaped
    // quote does not close the text.
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            if (!trimmed(value.substr(i + 1)).empty())
                return refusal(where, "text after the closing quote");
            return out;
        }
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        // A backslash at the very end escapes nothing and ends in the refusal for a missing
        // closing quote.
        if (++i == value.size()) break;
        const Escape* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                            [&](const Escape& e) { return e.letter == value[i]; });
        if (escape != std::end(kEscapes)) {
            out.push_back(escape->character);
        } else if (value[i] == 'x') {
            // `i` stands on the x. \x1F gives 1 * 16 + 15 = 31; 80 and above is refused, because
            // in UTF-8 such a byte is only part of a character.
            auto high = i + 2 < value.size() ? hexDigit(value[i + 1]) : std::nullopt;
            auto low = high ? hexDigit(value[i + 2]) : std::nullopt;
            if (!low || *high > 7)
                return refusal(where, "\\x must be followed by two hex digits from 00 to 7F");
            out.push_back(static_cast<char>(*high * 16 + *low));
            i += 2;
        } else {
            return refusal(where, std::string("unknown escape \\") + value[i]);
        }
    }
    return refusal(where, "no closing quote");
}

}  // namespace

glimmer::Result<std::vector<SettingLine>> parseSettingsText(std::string_view text,
                                                            const std::string& source) {
    // Left in place, the mark would become part of the first key, as trimmed removes only spaces
    // and tabs.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<SettingLine> lines;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trimmed(line);
        // `number` goes up for skipped lines too, so refusals name the line an editor shows. A #
        // opens a comment only at the start of a line: #102030 in a value stays.
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        const std::string where = source + ", line " + std::to_string(number);
        const std::size_t equals = line.find('=');
        // A line without = gets an empty key and is refused, so `equals` is a real position below.
        // The first = divides, and later ones belong to the value.
        const std::string_view key =
            trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
        if (key.empty()) return refusal(where, "expected KEY = VALUE");
        const std::string_view value = trimmed(line.substr(equals + 1));
        SettingLine setting{glimmer::asciiLower(key), std::string(value), number};
        if (value.starts_with('"')) {
            auto inside = unquoted(value, where);
            if (!inside) return inside.error();
            setting.value = std::move(*inside);
        }
        lines.push_back(std::move(setting));
    }
    return lines;
}

std::string quotedValue(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const Escape* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                            [&](const Escape& e) { return e.character == c; });
        if (escape != std::end(kEscapes)) {
            out += {'\\', escape->letter};
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char hex[8];
            // `c` is at most 0x7F here, so the cast cannot start from a negative value and
            // unquoted accepts the result: byte 7 becomes \x07.
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
            out += hex;
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

std::string settingLine(std::string_view key, std::string_view value) {
    return std::string(key) + " = " + std::string(value) + "\n";
}

}  // namespace authoring
