// The table of picture inputs that `glimmerpack saver` is given, one file each: kinds told
// by their bytes whatever their names, and damaged files of every kind. The native tests
// run it in-process; glimmer-input-cases writes it out for glimmerpack.exe under Wine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/media/bytes.h"

namespace glimmer::testing {

// The gradient start colour every case is composed with: what transparency becomes.
inline constexpr const char* kInputGradientStart = "#204060";

struct InputCase {
    std::string file;  // the name it is given: the extension often lies
    media::Bytes bytes;
    // Accepted: the extension it is stored with, and whether its bytes are kept.
    std::string storedExt;
    bool kept = false;
    // The colour at the stored picture's centre, where the case is about one.
    std::optional<std::uint32_t> centreRgb;  // 0xRRGGBB
    bool heif = false;                       // needs a HEIF decoder
    // Refused: words of the one line that names the file and the fault.
    std::string fault;

    bool accepted() const { return fault.empty(); }
};

std::vector<InputCase> recognisedInputs();
std::vector<InputCase> damagedInputs();

}  // namespace glimmer::testing
