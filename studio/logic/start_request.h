// What Studio's command line asks for: a saver or an installer to open
// (`studio.exe FILE.scr`), or a new saver with the pictures named (`studio.exe PICTURE...`).
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace studio {

struct StartRequest {
    std::optional<std::filesystem::path> open;
    std::vector<std::filesystem::path> pictures;
    bool operator==(const StartRequest&) const = default;
};

// `arguments` without the program's own name. One argument ending in ".scr" or ".exe"
// (any letter case) is opened; otherwise every argument is a picture to add.
StartRequest startRequest(const std::vector<std::filesystem::path>& arguments);

}  // namespace studio
