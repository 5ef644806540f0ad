// Checked writing of a fixed-width text field.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/byte_order.h"
#include "common/result.h"

namespace glimmer {

// Writes `text` NUL-padded into `field` after checking that it has at most `capacity`
// bytes (the field width, or one less where a NUL must follow) and holds no NUL.
// `at` and `name` identify the field in the error.
inline Status putTextField(std::span<std::uint8_t> field, std::size_t capacity, std::size_t at,
                           const char* name, std::string_view text) {
    if (text.size() > capacity)
        return makeError(
            ErrorKind::BadText, at, name,
            std::to_string(text.size()) + " bytes, at most " + std::to_string(capacity));
    if (text.find('\0') != std::string_view::npos)
        return makeError(ErrorKind::BadText, at, name, "holds a NUL byte");
    putText(field, text);
    return {};
}

}  // namespace glimmer
