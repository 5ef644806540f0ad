// glimmer-input-cases DIR: writes every input of the table into DIR and prints one line
// for each, tab-separated, for a run of glimmerpack.exe under Wine to check against:
//   FILE  accepted  STORED_EXT  kept|converted  heif|-
//   FILE  refused   FAULT                       heif|-
#include <cstdio>
#include <filesystem>

#include "tests/inputs/input_cases.h"
#include "tools/media/file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimmer-input-cases DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    auto cases = glimmer::testing::recognisedInputs();
    for (auto& c : glimmer::testing::damagedInputs()) cases.push_back(std::move(c));
    for (const auto& c : cases) {
        if (!media::writeFile(dir / c.file, c.bytes)) {
            std::fprintf(stderr, "glimmer-input-cases: cannot write %s\n", c.file.c_str());
            return 1;
        }
        if (c.accepted())
            std::printf("%s\taccepted\t%s\t%s\t%s\n", c.file.c_str(), c.storedExt.c_str(),
                        c.kept ? "kept" : "converted", c.heif ? "heif" : "-");
        else
            std::printf("%s\trefused\t%s\t%s\n", c.file.c_str(), c.fault.c_str(),
                        c.heif ? "heif" : "-");
    }
    return 0;
}
