// The commands of glimmerpack with their file effects. Each returns the exit
// code and writes its messages to the given streams.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "tools/glimmerpack/options.h"

namespace glimmerpack {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // refused input, unreadable file, faults found
inline constexpr int kExitUsage = 2;   // the command line itself is wrong

// What a run needs from outside: where the tool's own executable lies (for the
// default bare images) and whether stderr shows a progress line.
struct ToolEnv {
    std::filesystem::path exeDir;
    bool progress = false;
};

// The default bare images, relative to the tool's own folder (see CMakeLists.txt).
std::filesystem::path defaultSaverImage(const ToolEnv& env);
std::filesystem::path defaultSetupImage(const ToolEnv& env);

int runSaverCommand(const SaverOptions& options, const ToolEnv& env, std::ostream& out,
                    std::ostream& err);
int runSetupCommand(const SetupOptions& options, const ToolEnv& env, std::ostream& out,
                    std::ostream& err);
int runInspectCommand(const InspectOptions& options, std::ostream& out, std::ostream& err);
int runExtractCommand(const ExtractOptions& options, std::ostream& out, std::ostream& err);
// What runInspectCommand reports once the file is open, for any source of its bytes.
int inspectPackage(const glimmer::ByteSource& source, std::ostream& out, std::ostream& err);

// Parses `args` (after the program name) and runs the command.
int runGlimmerpack(const std::vector<std::string>& args, const ToolEnv& env, std::ostream& out,
                   std::ostream& err);

// Prints a refusal as one line; errors of the operating system name the file and what
// failed, in the tool's words. Returns kExitFailed.
int refuse(std::ostream& err, const glimmer::Error& error);

// The --help texts; topic "" is the overview.
std::string helpText(const std::string& topic);

}  // namespace glimmerpack
