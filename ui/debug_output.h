// Failures that the user is not told about in their own words still leave a trace: their
// text goes to the debugger's output (DebugView, a debugger's output window).
#pragma once

#include <string_view>

namespace ui {

// Writes "context: text" as one line.
void writeDebugOutput(std::string_view context, std::string_view text);

// Writes the text of the exception being handled; call only inside a catch block.
void writeCurrentExceptionToDebugOutput(std::string_view context);

}  // namespace ui
