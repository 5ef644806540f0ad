/*
 * Words the exception for a refused window, and ends the process on a programming fault after
 * tracing it.
 */
#include "ui/failure.h"

#include <cstdlib>

#include "ui/debug_output.h"

namespace ui {

WindowNotCreated::WindowNotCreated(std::string_view window)
    : std::runtime_error("the window " + std::string(window) + " could not be created") {}

void programmingFault(std::string_view what) {
    writeDebugOutput("programming fault", what);
    std::abort();
}

}  // namespace ui
