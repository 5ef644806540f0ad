// The tool's own refusals of what it was given: a sentence, no byte position.
#pragma once

#include <optional>
#include <string>

#include "common/result.h"

namespace authoring {

// "CONTEXT: WHY", or WHY alone when there is no context ("unknown option -x").
inline glimmer::Error refusal(std::string context, std::string why) {
    return glimmer::makeError(glimmer::ErrorKind::BadOption, std::nullopt, std::move(context),
                              std::move(why));
}

}  // namespace authoring
