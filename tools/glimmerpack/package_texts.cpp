#include "tools/glimmerpack/package_texts.h"

#include "common/ascii.h"
#include "common/block_types.h"

namespace glimmerpack {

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

std::optional<glimmer::SaverTrailer> saverSettings(const SaverOptions& o, std::string& error) {
    glimmer::SaverTrailer t;
    auto title = fieldText(o.title, "title", glimmer::kTitleWidth, o.codePage, error);
    if (!title) return std::nullopt;
    if (title->empty()) {
        error = "title: must not be empty (it names the settings' registry key)";
        return std::nullopt;
    }
    auto description =
        fieldText(lfToCrLf(o.description), "description", glimmer::kDescriptionWidth, o.codePage, error);
    if (!description) return std::nullopt;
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
    if (name.empty() || name == "." || name == "..") return "not a file name";
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 32) return "holds a control character";
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            return std::string("holds '") + c + "' (no directory, drive or wildcard)";
    }
    if (name.back() == '.' || name.back() == ' ') return "ends with a dot or a space";
    const std::string lower = glimmer::asciiLower(name);
    if (lower.size() < 5 || lower.substr(lower.size() - 4) != ".scr") return "must end in .scr";
    const std::string stem = lower.substr(0, lower.find('.'));
    for (const char* device :
         {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
          "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"})
        if (stem == device) return "is a Windows device name";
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
