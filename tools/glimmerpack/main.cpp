// glimmerpack: the authoring tool for Glimmerbox screen savers (docs/glimmerpack.md).
#include <iostream>
#include <string>
#include <vector>

#include "tools/glimmerpack/commands.h"
#include "tools/glimmerpack/own_path.h"
#include "tools/glimmerpack/progress.h"

// Gathers the tool's surroundings, its own folder and whether stderr is a terminal, and passes
// them with the UTF-8 arguments to runGlimmerpack, whose result becomes the exit code.
int main(int argc, char** argv) {
    glimmerpack::ToolEnv env;
    env.exeDir = glimmerpack::ownExecutable().parent_path();
    env.progress = glimmerpack::stderrIsTerminal();
    const std::vector<std::string> args = glimmerpack::utf8Arguments(argc, argv);
    return glimmerpack::runGlimmerpack(args, env, std::cout, std::cerr);
}
