// Where a handler's failures end: at the handler that shows its one fixed message (or
// skips a picture). The package library returns its failures as a Status, the component
// layer throws them; either way their own text goes to the debug output.
#pragma once

#include <functional>
#include <string_view>

#include "common/result.h"

namespace saver {

// Runs a handler's work; false when it failed, after writing "context: failure's text"
// to the debug output.
bool succeeded(std::string_view context, const std::function<glimmer::Status()>& work);

}  // namespace saver
