// The command line of glimmerpack, parsed without touching any file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "authoring/documents.h"
#include "authoring/utf8_path.h"
#include "common/result.h"

namespace glimmerpack {

// What the command line adds to a document: where to write and the bare image to start
// from. Texts are kept as the UTF-8 that arrived; conversion is the library's step.
struct SaverOptions : authoring::SaverDocument {
    std::filesystem::path output;
    std::optional<std::filesystem::path> image;
    // A saver.ini that gives the document; the options given override its values.
    std::optional<std::filesystem::path> from;
};

struct SetupOptions : authoring::SetupDocument {
    std::filesystem::path output;
    std::optional<std::filesystem::path> image;
};

struct InspectOptions {
    std::filesystem::path file;
};

struct ExtractOptions {
    std::filesystem::path file;
    std::filesystem::path folder;
    authoring::CodePage codePage = authoring::CodePage::Windows1252;
    bool force = false;  // replace the files of an earlier extraction
};

// --help, or no arguments: `topic` is "", "saver", "setup", "inspect" or "extract".
struct HelpRequest {
    std::string topic;
};

// --version.
struct VersionRequest {};

using Command = std::variant<HelpRequest, VersionRequest, SaverOptions, SetupOptions,
                             InspectOptions, ExtractOptions>;

// `args` are the arguments after the program name, as UTF-8. A refusal is one line.
// With --from, the saver command leaves the title and the pictures to the settings file.
glimmer::Result<Command> parseCommandLine(const std::vector<std::string>& args);

// The saver command's arguments laid over `base`, the values of its --from file:
// pictures given replace the file's.
glimmer::Result<SaverOptions> parseSaverOver(SaverOptions base,
                                             const std::vector<std::string>& args);

// The option lines of a command's --help ("saver", "setup", "inspect", "extract"), written
// from the table that parses it.
std::string optionsHelp(const std::string& command);

// Paths in the tool's messages and arguments are UTF-8 (authoring/utf8_path.h).
using authoring::pathFromUtf8;
using authoring::utf8FromPath;

}  // namespace glimmerpack
