// The errors of the installation steps: what could not be done, for the debug output;
// the user is shown one message for every cause.
#pragma once

#include <string>

#include "common/result.h"

namespace setup {

inline glimmer::Error installationError(std::string what) {
    return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, "installation",
                              std::move(what));
}

}  // namespace setup
