// The top of a program: its application, its body, and the one place where a failure
// that ends the program is reported (see ui/failure.h).
#pragma once

#include <functional>
#include <string>

#include "ui/application.h"
#include "ui/system.h"

namespace ui {

// Makes the application titled `title` and runs `body` with it; body's result is the exit
// code. A failure that leaves body is the application's error report and exit code 1;
// without an application window to report in, it goes to the debug output.
int runProgram(System& system, std::wstring title, const std::function<int(Application&)>& body);

}  // namespace ui
