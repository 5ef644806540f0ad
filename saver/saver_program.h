// The saver program's windows as its body makes them, for the program and the tests alike:
// the main window, whose host starts the run mode while it is made, then the About window,
// which takes the texts that loading put into the loaded trailer. Declared in that order,
// they go in reverse: the About window first, then the main window with its host, which
// restores the system's state.
#pragma once

#include "saver/about_window.h"
#include "saver/ss_window.h"
#include "ui/application.h"

namespace saver {

// The application's title until loading gives it the saver's own.
inline constexpr wchar_t kBuiltInTitle[] = L"Screen Saver";

class SaverProgram {
  public:
    // `application` has the built-in title and outlives the windows.
    explicit SaverProgram(ui::Application& application);
    SaverProgram(const SaverProgram&) = delete;
    SaverProgram& operator=(const SaverProgram&) = delete;

    TSSWindow SSWindow;
    TAboutWindow AboutWindow;
};

}  // namespace saver
