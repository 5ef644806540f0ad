// The tool's own executable and its command line as UTF-8, on each platform.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimmerpack {

std::filesystem::path ownExecutable();

// The arguments after the program name. On Windows they are taken from the wide
// command line, so that any character arrives; elsewhere they are used as given.
std::vector<std::string> utf8Arguments(int argc, char** argv);

}  // namespace glimmerpack
