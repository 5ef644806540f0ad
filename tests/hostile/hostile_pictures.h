// Pictures whose headers lie, made here, one table for every picture type: the native
// tests of the header checks, the fuzz corpus and the saver's run under Wine all use it.
// Each lie is made from a small sound picture of its type, which the table holds too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostile {

using Bytes = std::vector<std::uint8_t>;

enum class Outcome {
    Refused,  // the picture is skipped
    Shown,    // what can be shown of it is shown
};

struct Picture {
    std::string name;       // a short description, also a file name
    std::string extension;  // with its dot: ".bmp", ".ico", ".wmf", ".emf", ".gif", ".jpg"
    Bytes bytes;
    Outcome outcome;
};

// The sound pictures the lies are made from (all shown) and the lies themselves.
std::vector<Picture> pictures();

}  // namespace hostile
