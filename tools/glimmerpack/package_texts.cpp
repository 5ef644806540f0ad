/*
 * Checks texts, file types and names given for a package and converts the texts to code page
 * bytes. Most functions report failure by returning nullopt and filling `error`; descriptionFault
 * and fileNameFault return the fault itself, so there nullopt means that none was found.
 * saverSettings and saverFileName send their texts through fieldText, and saverSettings fills the
 * trailer only after each text has passed.
 */
#include "tools/glimmerpack/package_texts.h"

#include "common/ascii.h"
#include "common/block_types.h"
#include "common/plain_file_name.h"

namespace glimmerpack {

// The limit is measured on the converted bytes, not on the UTF-8: an e with an acute accent takes
// two bytes in UTF-8 but one in Windows-1252, so it counts as one character.
std::optional<std::string> fieldText(std::string_view text, const char* field, std::size_t limit,
                                     CodePage page, std::string& error) {
    if (text.find('\0') != std::string_view::npos) {
        error = std::string(field) + ": holds a NUL character";
        return std::nullopt;
    }
    std::string why;
    auto bytes = utf8ToCodePage(text, page, why);
    if (!bytes) {
        error = std::string(field) + ": " + why;
        return std::nullopt;
    }
    if (bytes->size() > limit) {
        error = std::string(field) + ": " + std::to_string(bytes->size()) +
                " characters, at most " + std::to_string(limit) + " fit";
        return std::nullopt;
    }
    return bytes;
}

// A CR needs an LF right after it, and an LF a CR right before it: CR LF passes, while a lone LF
// or a CR at the very end does not. The index tests keep both looks inside the text.
std::optional<std::string> descriptionFault(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r', lf = text[i] == '\n';
        if ((cr && (i + 1 >= text.size() || text[i + 1] != '\n')) ||
            (lf && (i == 0 || text[i - 1] != '\r')))
            return "line breaks must be CR LF";
        // Without the cast, a byte such as 0xE9 would be negative where char is signed and be
        // taken for a control character. A tab, 9, is refused.
        if (!cr && !lf && static_cast<unsigned char>(text[i]) < 32)
            return "holds a control character";
    }
    return std::nullopt;
}

std::optional<glimmer::SaverTrailer> saverSettings(const SaverOptions& o, std::string& error) {
    glimmer::SaverTrailer t;
    auto title = fieldText(o.title, "title", glimmer::kTitleWidth, o.codePage, error);
    if (!title) return std::nullopt;
    if (title->empty()) {
        error = "title: must not be empty (it names the settings' registry key)";
        return std::nullopt;
    }
    // Line breaks are widened before the limit is applied, so two letters with an LF between them
    // count as four characters.
    auto description = fieldText(lfToCrLf(o.description), "description", glimmer::kDescriptionWidth,
                                 o.codePage, error);
    if (!description) return std::nullopt;
    if (auto fault = descriptionFault(*description)) {
        error = "description: " + *fault;
        return std::nullopt;
    }
    auto url = fieldText(o.url, "url", glimmer::kWebsiteUrlWidth - 1, o.codePage, error);
    if (!url) return std::nullopt;
    t.Title = *title;
    t.Description = *description;
    t.WebsiteUrl = *url;
    t.Seconds = o.seconds;
    t.Stretch = o.stretch;
    t.Loop = o.loop;
    t.Mute = o.mute;
    t.GradientColorStart = o.gradientStart;
    t.GradientColorStop = o.gradientStop;
    return t;
}

// Goes by the extension alone; the file is not opened. "A.JPG" yields ".jpg", since the lowered
// form is both tested and returned.
std::optional<std::string> blockExtension(const std::filesystem::path& file, BlockKind kind,
                                          std::string& error) {
    const std::string ext = glimmer::asciiLower(utf8FromPath(file.extension()));
    const std::string name = utf8FromPath(file);
    if (kind == BlockKind::Sound) {
        if (glimmer::isPlayedSoundExtension(ext)) return ext;
        error = name + ": unknown sound type \"" + ext + "\" (use .mid, .mp3 or .wav)";
        return std::nullopt;
    }
    if (glimmer::pictureTypeFromExtension(ext)) return ext;
    error = name + ": unknown picture type \"" + ext +
            "\" (use .bmp, .ico, .wmf, .emf, .jpg, .jpeg or .gif)";
    return std::nullopt;
}

std::optional<std::string> fileNameFault(std::string_view name) {
    // The installer's own rule, so that every name written here installs. It looks at
    // ASCII only, so the code page's other bytes can stand for their characters.
    std::wstring wide;
    // The step through unsigned char maps a byte above 127 to 128 to 255 instead of sign-extending
    // it.
    for (char c : name) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    if (!glimmer::isPlainFileName(wide))
        return "not a plain file name (no directory, drive, \".\" or \"..\", none of "
               "\\ / : * ? \" < > |, no control character, no trailing dot or space, "
               "no device name)";
    const std::string lower = glimmer::asciiLower(name);
    // Five is the shortest length with a character before the extension: "a.scr" passes, ".scr"
    // does not. The length test also keeps the subtraction from wrapping round.
    if (lower.size() < 5 || lower.substr(lower.size() - 4) != ".scr") return "must end in .scr";
    return std::nullopt;
}

std::optional<std::string> saverFileName(std::string_view name, CodePage page, std::string& error) {
    if (auto fault = fileNameFault(name)) {
        error = "name \"" + std::string(name) + "\": " + *fault;
        return std::nullopt;
    }
    return fieldText(name, "name", glimmer::kSaverFileNameWidth, page, error);
}

}  // namespace glimmerpack
