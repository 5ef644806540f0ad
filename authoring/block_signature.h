// Whether a block's first bytes look like its extension says: the authoring tool refuses
// a file that does not, and inspect reports one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "authoring/input_kind.h"

namespace authoring {

// Enough bytes for every signature.
inline constexpr std::size_t kSignatureBytes = kRecognitionBytes;

// `head` is the block's first kSignatureBytes bytes, or all of a shorter block. True for
// an extension that names no known type: that is reported on its own.
bool looksLike(std::string_view ext, std::span<const std::uint8_t> head);

}  // namespace authoring
