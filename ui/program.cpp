/*
 * Runs a program body inside an application and turns escaping exceptions into exit code 1.
 */
#include "ui/program.h"

#include <optional>
#include <utility>

#include "ui/debug_output.h"

namespace ui {

int runProgram(System& system, std::wstring title, const std::function<int(Application&)>& body) {
    // Declared outside the first try so that the application still exists when the second handler
    // reports through it.
    std::optional<Application> application;
    try {
        application.emplace(system, std::move(title));
    } catch (...) {
        writeCurrentExceptionToDebugOutput("start");
        return 1;
    }
    try {
        return body(*application);
    } catch (...) {
        application->reportCurrentException();
        return 1;
    }
}

}  // namespace ui
