// The command line of glimmerpack, parsed without touching any file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/result.h"
#include "tools/glimmerpack/text_encoding.h"

namespace glimmerpack {

// Defaults of a saver when an option is absent.
inline constexpr int kDefaultSeconds = 5;

// Texts are kept as the UTF-8 that arrived; conversion is a later, separate step.
struct SaverOptions {
    std::filesystem::path output;
    std::optional<std::filesystem::path> image;
    std::string title;
    std::string description;
    std::string url;
    int seconds = kDefaultSeconds;
    bool stretch = false;
    bool keepProportions = false;
    bool loop = true;
    bool mute = false;
    std::uint32_t gradientStart = 0;  // 0x00BBGGRR, black
    std::uint32_t gradientStop = 0;
    std::optional<std::filesystem::path> background;
    std::optional<std::filesystem::path> sound;
    std::vector<std::filesystem::path> pictures;
    CodePage codePage = CodePage::Windows1252;
};

struct SetupOptions {
    std::filesystem::path output;
    std::optional<std::filesystem::path> image;
    std::filesystem::path saver;
    std::optional<std::string> name;   // UTF-8; default: the saver file's base name
    std::optional<std::string> title;  // UTF-8; default: the saver's Title
    CodePage codePage = CodePage::Windows1252;
};

struct InspectOptions {
    std::filesystem::path file;
};

// --help, or no arguments: `topic` is "", "saver", "setup" or "inspect".
struct HelpRequest {
    std::string topic;
};

// --version.
struct VersionRequest {};

using Command =
    std::variant<HelpRequest, VersionRequest, SaverOptions, SetupOptions, InspectOptions>;

// `args` are the arguments after the program name, as UTF-8. A refusal is one line.
glimmer::Result<Command> parseCommandLine(const std::vector<std::string>& args);

// The option lines of a command's --help ("saver", "setup" or "inspect"), written
// from the table that parses it.
std::string optionsHelp(const std::string& command);

// A path from UTF-8 text and back, the same on every platform.
std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace glimmerpack
