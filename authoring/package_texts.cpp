/*
 * Turns a document's texts into package fields, refusing at the first fault. Each text goes
 * through one conversion that also enforces the field's limit, and rules about content are applied
 * before or after it as the text needs. The trailer is filled only once every check has passed, so
 * a caller gets either complete settings or an error.
 */
#include "authoring/package_texts.h"

#include "authoring/refusal.h"
#include "authoring/setting_values.h"
#include "authoring/utf8_path.h"
#include "common/ascii.h"
#include "common/block_types.h"
#include "common/plain_file_name.h"

namespace authoring {

// The limit is compared with the converted bytes, not the UTF-8 ones: in a single-byte code page
// an e with an accent counts as 1, though it takes 2 bytes in UTF-8. An empty text passes.
glimmer::Result<std::string> fieldText(std::string_view text, const char* field, std::size_t limit,
                                       CodePage page) {
    if (text.find('\0') != std::string_view::npos) return refusal(field, "holds a NUL character");
    auto bytes = utf8ToCodePage(text, page);
    if (!bytes) return refusal(field, bytes.error().detail);
    if (bytes->size() > limit)
        return refusal(field, std::to_string(bytes->size()) + " characters, at most " +
                                  std::to_string(limit) + " fit");
    return bytes;
}

// CR and LF are accepted only as a pair, each looking at its neighbour: "a\r\nb" passes, "a\nb"
// fails at the LF and a CR at the very end fails too. A tab is refused as a control character.
std::optional<std::string> descriptionFault(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r', lf = text[i] == '\n';
        if ((cr && (i + 1 >= text.size() || text[i + 1] != '\n')) ||
            (lf && (i == 0 || text[i - 1] != '\r')))
            return "line breaks must be CR LF";
        // Without the cast, code page bytes from 128 up would be negative where char is signed and
        // count as control characters.
        if (!cr && !lf && static_cast<unsigned char>(text[i]) < 32)
            return "holds a control character";
    }
    return std::nullopt;
}

glimmer::Result<glimmer::SaverTrailer> saverSettings(const SaverDocument& o) {
    glimmer::SaverTrailer t;
    auto title = fieldText(o.title, "title", glimmer::kTitleWidth, o.codePage);
    if (!title) return title.error();
    if (title->empty())
        return refusal("title", "must not be empty (it names the settings' registry key)");
    // Line breaks are widened before the length is measured, so each bare LF takes two bytes of
    // the field.
    auto description =
        fieldText(lfToCrLf(o.description), "description", glimmer::kDescriptionWidth, o.codePage);
    if (!description) return description.error();
    if (auto fault = descriptionFault(*description)) return refusal("description", *fault);
    // The address may use one byte less than its field's width, while title and description may
    // fill theirs.
    auto url = fieldText(o.url, "url", glimmer::kWebsiteUrlWidth - 1, o.codePage);
    if (!url) return url.error();
    if (!secondsInRange(o.seconds))
        return refusal("seconds", std::to_string(o.seconds) + " is not " + secondsRange());
    t.Title = *title;
    t.Description = *description;
    t.WebsiteUrl = *url;
    forEachPlainSetting(o, t, [](const auto& from, auto& to) { to = from; });
    return t;
}

glimmer::Result<std::string> soundExtension(const std::filesystem::path& file) {
    const std::string ext = glimmer::asciiLower(utf8FromPath(file.extension()));
    if (glimmer::isPlayedSoundExtension(ext)) return ext;
    return refusal(utf8FromPath(file),
                   "unknown sound type \"" + ext + "\" (use .mid, .mp3 or .wav)");
}

std::optional<std::string> fileNameFault(std::string_view name) {
    // The installer's own rule, so that every name written here installs. It looks at
    // ASCII only, so the code page's other bytes can stand for their characters.
    std::wstring wide;
    // Each byte is widened through unsigned char, so 0xE9 becomes 0x00E9 and not a sign-extended
    // value.
    for (char c : name) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    if (!glimmer::isPlainFileName(wide))
        return "not a plain file name (no directory, drive, \".\" or \"..\", none of "
               "\\ / : * ? \" < > |, no control character, no trailing dot or space, "
               "no device name)";
    const std::string lower = glimmer::asciiLower(name);
    // At least five bytes means one character before the extension: "a.scr" passes, ".scr" alone
    // does not. Case is ignored.
    if (lower.size() < 5 || lower.substr(lower.size() - 4) != ".scr") return "must end in .scr";
    return std::nullopt;
}

// The name is judged as UTF-8 bytes first; its length is measured only after conversion to the
// code page.
glimmer::Result<std::string> saverFileName(std::string_view name, CodePage page) {
    if (auto fault = fileNameFault(name))
        return refusal("name \"" + std::string(name) + "\"", *fault);
    return fieldText(name, "name", glimmer::kSaverFileNameWidth, page);
}

}  // namespace authoring
