// One policy for what a program cannot go on from, in two kinds:
// - A window the system refuses to create is a fatal failure: it is thrown as
//   WindowNotCreated and ends at the program's top (runProgram), in the application's
//   error report and exit code 1. Thrown inside a handler, it is that handler's failure
//   and reported the same way.
// - A programming fault (a call its contract forbids) is no failure to tell the user of:
//   programmingFault writes it to the debug output and aborts; nothing catches it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

class WindowNotCreated : public std::runtime_error {
  public:
    explicit WindowNotCreated(std::string_view window);
};

[[noreturn]] void programmingFault(std::string_view what);

}  // namespace ui
