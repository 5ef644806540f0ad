// What argument 2 of the command line means to the preview and password modes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace saver {

// The window to embed the preview in; nothing when the argument is missing, is not a
// number, or is -1.
std::optional<std::int32_t> previewParentHandle(std::string_view argument2);

// The owner of the password dialog; 0 (no owner) when the argument is missing or is not
// a number.
std::int32_t passwordOwnerHandle(std::string_view argument2);

}  // namespace saver
