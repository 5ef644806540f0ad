// The shape every picture fuzz target shares: run a check on the input. A refusal is the
// expected answer to a bad picture and must say so by its kind; a crash, a read past the
// input or a refusal of any other kind is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/result.h"
#include "picture/picture_bytes.h"

namespace fuzz {

template <typename Check>
int runPictureCheck(const std::uint8_t* data, std::size_t size, Check check) {
    const auto checked = check(picture::FileBytes(data, size));
    if (!checked && checked.error().kind != glimmer::ErrorKind::BadPicture) std::abort();
    return 0;
}

}  // namespace fuzz
