/*
 * Turns a saver's document into the text of a saver.ini and back through one table of keys: each
 * entry pairs a key's name with a function that yields its values and one that reads a single
 * value into a SaverIni. Writing walks the table in order and gives every value its own line;
 * parsing takes the lines in file order, looks each key up in the table and stops at the first
 * refusal. The small readers refuse without a context, and parseSaverIni puts the source, line and
 * key before their reasons.
 */
#include "authoring/saver_ini.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include "authoring/refusal.h"
#include "authoring/setting_values.h"
#include "authoring/settings_text.h"
#include "authoring/utf8_path.h"
#include "common/byte_source.h"

namespace authoring {
namespace {

namespace fs = std::filesystem;

// Far more than any saver.ini needs; a larger file is not read into memory.
constexpr std::uint64_t kMaxIniSize = 1024 * 1024;

// One key of saver.ini: the values it is written with (none, one, or one per line of a
// repeated key) and how one value is read.
struct IniKey {
    // In lower case, as parseSettingsText lowers the keys it reads and the lookup compares them
    // exactly.
    const char* name;
    bool repeated;
    std::function<std::vector<std::string>(const SaverIni&)> write;
    // `occurrence` counts the earlier lines of the same key.
    std::function<glimmer::Status(SaverIni&, const std::string& value, std::size_t occurrence,
                                  const fs::path& folder)>
        read;
};

// A file name stays bare where parseSettingsText would give it back unchanged and is quoted
// otherwise: blanks at its ends would be trimmed, a leading quote would be taken for an opening
// one, and a line break would split the line. Quotes and spaces inside the name do no harm, so my
// "best" one.jpg is written bare.
std::string pathValue(const fs::path& path) {
    std::u8string generic = path.generic_u8string();
    std::string text(generic.begin(), generic.end());
    const bool plain = !text.empty() && text.front() != ' ' && text.back() != ' ' &&
                       text.front() != '"' && text.front() != '\t' && text.back() != '\t' &&
                       std::none_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    return plain ? text : quotedValue(text);
}

// An unset path gives no value, hence no line; reading such a file leaves the path at its default.
std::vector<std::string> optionalPath(const std::optional<fs::path>& path) {
    if (!path) return {};
    return {pathValue(*path)};
}

// An empty value clears the path instead of naming `folder` itself. An absolute name stands alone,
// since joining with / drops the left side when the right one is absolute: on Linux /home/a with
// c.bmp gives /home/a/c.bmp, but with /b/c.bmp it gives /b/c.bmp.
glimmer::Status readOptionalPath(std::optional<fs::path>& target, const std::string& value,
                                 const fs::path& folder) {
    if (value.empty())
        target.reset();
    else
        target = folder / pathFromUtf8(value);
    return {};
}

glimmer::Status readSwitch(bool& target, const std::string& value) {
    auto on = parseSwitch(value);
    if (!on) return refusal("", value + " is neither on nor off");
    target = *on;
    return {};
}

// Splits at each line feed and keeps empty lines, so that the reader can join the parts into the
// same text: a, two line feeds and b give a, an empty text and b. An empty description still gives
// one empty text.
std::vector<std::string> descriptionLines(const std::string& description) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = description.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(quotedValue(description.substr(start, end - start)));
    lines.push_back(quotedValue(description.substr(start)));
    return lines;
}

// Two digits and a space per byte, which with the closing zero fill the four characters of `hex`;
// pop_back then drops the last space and relies on the array not being empty.
std::string reservedText(const glimmer::TrailerReserved& reserved) {
    std::string text;
    for (std::uint8_t byte : reserved) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", byte);
        text += hex;
    }
    text.pop_back();
    return text;
}

// Fills every byte of `reserved` in turn or refuses. Spaces between the pairs may be left out: 02
// 00 00 and 020000 read alike.
glimmer::Status readReserved(glimmer::TrailerReserved& reserved, const std::string& value) {
    const char* at = value.data();
    const char* const end = value.data() + value.size();
    for (std::uint8_t& byte : reserved) {
        while (at != end && *at == ' ') ++at;
        unsigned parsed = 0;
        auto [next, ec] = std::from_chars(at, std::min(at + 2, end), parsed, 16);
        // Both digits must be used up: in 1 00 00 the parse stops after the 1, so a lone digit is
        // refused instead of being read as 01.
        if (ec != std::errc() || next != at + 2)
            return refusal("", value + " is not " + std::to_string(reserved.size()) +
                                   " bytes in hex such as 01 00 00");
        byte = static_cast<std::uint8_t>(parsed);
        at = next;
    }
    if (at != end)
        return refusal("",
                       value + " holds more than " + std::to_string(reserved.size()) + " bytes");
    return {};
}

// Both colours are parsed before either is stored, so a refusal leaves the gradient as it was.
// Several spaces may stand between them; a tab does not separate them.
glimmer::Status readGradient(SaverDocument& d, const std::string& value) {
    const std::size_t space = value.find(' ');
    const std::string why = value + " is not two colours such as #102030 #405060";
    if (space == std::string::npos) return refusal("", why);
    std::string second = value.substr(space);
    second.erase(0, second.find_first_not_of(' '));
    auto start = parseColourText(value.substr(0, space));
    auto stop = parseColourText(second);
    if (!start || !stop) return refusal("", why);
    d.gradientStart = *start;
    d.gradientStop = *stop;
    return {};
}

const std::vector<IniKey>& iniKeys() {
    using Value = const std::string&;
    using Folder = const fs::path&;
    // Built on the first call and shared by later ones. The order of the entries is the order of
    // the lines saverIniText writes; parsing does not depend on it. A new setting needs an entry
    // here, with a write whose text its read accepts.
    static const std::vector<IniKey> keys{
        {"image", false, [](const SaverIni& i) { return optionalPath(i.image); },
         [](SaverIni& i, Value v, std::size_t, Folder f) {
             return readOptionalPath(i.image, v, f);
         }},
        {"title", false,
         [](const SaverIni& i) { return std::vector{quotedValue(i.document.title)}; },
         [](SaverIni& i, Value v, std::size_t, Folder) -> glimmer::Status {
             i.document.title = v;
             return {};
         }},
        {"description", true,
         [](const SaverIni& i) { return descriptionLines(i.document.description); },
         [](SaverIni& i, Value v, std::size_t occurrence, Folder) -> glimmer::Status {
             // The line break goes before every line but the first, and the count decides which is
             // first, not whether the text is still empty: an empty line followed by b must give a
             // line break and b.
             i.document.description += (occurrence ? "\n" : "") + v;
             return {};
         }},
        {"url", false, [](const SaverIni& i) { return std::vector{quotedValue(i.document.url)}; },
         [](SaverIni& i, Value v, std::size_t, Folder) -> glimmer::Status {
             i.document.url = v;
             return {};
         }},
        {"seconds", false,
         [](const SaverIni& i) { return std::vector{std::to_string(i.document.seconds)}; },
         [](SaverIni& i, Value v, std::size_t, Folder) -> glimmer::Status {
             // Its range is compose's to check, as for every document.
             auto seconds = parseWholeNumber(v);
             if (!seconds) return refusal("", v + " is not a whole number");
             i.document.seconds = *seconds;
             return {};
         }},
        {"stretch", false,
         [](const SaverIni& i) { return std::vector<std::string>{switchText(i.document.stretch)}; },
         [](SaverIni& i, Value v, std::size_t, Folder) {
             return readSwitch(i.document.stretch, v);
         }},
        {"keep-proportions", false,
         [](const SaverIni& i) {
             return std::vector<std::string>{switchText(i.document.keepProportions)};
         },
         [](SaverIni& i, Value v, std::size_t, Folder) {
             return readSwitch(i.document.keepProportions, v);
         }},
        {"loop", false,
         [](const SaverIni& i) { return std::vector<std::string>{switchText(i.document.loop)}; },
         [](SaverIni& i, Value v, std::size_t, Folder) { return readSwitch(i.document.loop, v); }},
        {"mute", false,
         [](const SaverIni& i) { return std::vector<std::string>{switchText(i.document.mute)}; },
         [](SaverIni& i, Value v, std::size_t, Folder) { return readSwitch(i.document.mute, v); }},
        {"gradient", false,
         [](const SaverIni& i) {
             return std::vector{colourText(i.document.gradientStart) + " " +
                                colourText(i.document.gradientStop)};
         },
         [](SaverIni& i, Value v, std::size_t, Folder) { return readGradient(i.document, v); }},
        {"codepage", false,
         [](const SaverIni& i) {
             return std::vector<std::string>{codePageName(i.document.codePage)};
         },
         [](SaverIni& i, Value v, std::size_t, Folder) -> glimmer::Status {
             auto page = codePageFromName(v);
             if (!page) return refusal("", "unsupported code page " + v + " (1252, 28591, 20127)");
             i.document.codePage = *page;
             return {};
         }},
        {"background", false, [](const SaverIni& i) { return optionalPath(i.document.background); },
         [](SaverIni& i, Value v, std::size_t, Folder f) {
             return readOptionalPath(i.document.background, v, f);
         }},
        {"sound", false, [](const SaverIni& i) { return optionalPath(i.document.sound); },
         [](SaverIni& i, Value v, std::size_t, Folder f) {
             return readOptionalPath(i.document.sound, v, f);
         }},
        {"picture", true,
         [](const SaverIni& i) {
             std::vector<std::string> values;
             for (const fs::path& picture : i.document.pictures)
                 values.push_back(pathValue(picture));
             return values;
         },
         [](SaverIni& i, Value v, std::size_t, Folder f) -> glimmer::Status {
             // Joined to the folder, an empty name would add the folder itself as a picture.
             if (v.empty()) return refusal("", "needs a file name");
             i.document.pictures.push_back(f / pathFromUtf8(v));
             return {};
         }},
        {"reserved", false,
         [](const SaverIni& i) {
             const auto& reserved = i.document.reserved;
             // Bytes that are all zero get no line; a single set one writes them all, since
             // readReserved takes nothing less than the full count.
             const bool any = std::any_of(reserved.begin(), reserved.end(),
                                          [](std::uint8_t b) { return b != 0; });
             return any ? std::vector{reservedText(reserved)} : std::vector<std::string>{};
         },
         [](SaverIni& i, Value v, std::size_t, Folder) {
             return readReserved(i.document.reserved, v);
         }},
    };
    return keys;
}

// A comment stays on its line whatever it quotes.
std::string commentLine(std::string text) {
    // A line feed let through would end the comment and have the rest read as a setting. The cast
    // keeps UTF-8 bytes from 0x80 up out of the test where char is signed.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return "; " + text + "\n";
}

}  // namespace

std::string saverIniText(const SaverIni& ini, const std::vector<std::string>& comments) {
    std::string text;
    for (const std::string& comment : comments) text += commentLine(comment);
    for (const IniKey& key : iniKeys())
        for (const std::string& value : key.write(ini)) text += settingLine(key.name, value);
    return text;
}

// Works on a local SaverIni that is returned only when every line was read, so a refusal never
// hands out a half-filled one.
glimmer::Result<SaverIni> parseSaverIni(std::string_view text, const fs::path& folder,
                                        const std::string& source) {
    auto lines = parseSettingsText(text, source);
    if (!lines) return lines.error();
    const std::vector<IniKey>& keys = iniKeys();
    std::vector<std::size_t> occurrences(keys.size(), 0);
    SaverIni ini;
    for (const SettingLine& line : *lines) {
        const std::string where = source + ", line " + std::to_string(line.line);
        auto key = std::find_if(keys.begin(), keys.end(),
                                [&](const IniKey& k) { return line.key == k.name; });
        if (key == keys.end()) return refusal(where, "unknown key \"" + line.key + "\"");
        std::size_t& occurrence = occurrences[static_cast<std::size_t>(key - keys.begin())];
        if (occurrence > 0 && !key->repeated)
            return refusal(where, line.key + " is given more than once");
        if (glimmer::Status s = key->read(ini, line.value, occurrence, folder); !s)
            return refusal(where, line.key + ": " + s.error().detail);
        // Raised after the read, so the first description line sees 0 and the second 1.
        ++occurrence;
    }
    return ini;
}

glimmer::Result<SaverIni> readSaverIni(const fs::path& path) {
    const std::string name = utf8FromPath(path);
    auto file = glimmer::FileSource::open(path);
    if (!file) return refusal(name, "cannot read this file");
    if ((*file)->size() > kMaxIniSize)
        return refusal(name,
                       "larger than " + std::to_string(kMaxIniSize) + " bytes: not a saver.ini");
    auto bytes = glimmer::readBlock(**file, glimmer::Block{0, (*file)->size()}, name);
    if (!bytes) return refusal(name, "cannot read this file");
    // The view borrows `bytes`, which outlives the call, and the parsed lines hold copies. For a
    // bare saver.ini the parent path is empty, so relative file names count from the working
    // directory.
    return parseSaverIni(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        path.parent_path(), name);
}

}  // namespace authoring
