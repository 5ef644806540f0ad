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
};

struct SetupOptions : authoring::SetupDocument {
    std::filesystem::path output;
    std::optional<std::filesystem::path> image;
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

// Paths in the tool's messages and arguments are UTF-8 (authoring/utf8_path.h).
using authoring::pathFromUtf8;
using authoring::utf8FromPath;

}  // namespace glimmerpack
