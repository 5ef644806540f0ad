#include "saver/logic/host_arguments.h"

#include "saver/logic/command_line.h"

namespace saver {

std::optional<std::int32_t> previewParentHandle(std::string_view argument2) {
    const auto handle = parseWindowHandleArgument(argument2);
    if (handle == -1) return std::nullopt;
    return handle;
}

// The argument is upper-cased before it is read; no decimal number changes by that.
std::int32_t passwordOwnerHandle(std::string_view argument2) {
    return parseWindowHandleArgument(argument2).value_or(0);
}

}  // namespace saver
