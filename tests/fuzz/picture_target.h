// The shape every picture fuzz target shares: run a check on the input; a PictureError
// is the expected answer to a bad picture, anything else escapes and is a finding.
#pragma once

#include <cstddef>
#include <cstdint>

#include "picture/picture_bytes.h"

namespace fuzz {

template <typename Check>
int runPictureCheck(const std::uint8_t* data, std::size_t size, Check check) {
    try {
        check(picture::FileBytes(data, size));
    } catch (const picture::PictureError&) {
    }
    return 0;
}

}  // namespace fuzz
