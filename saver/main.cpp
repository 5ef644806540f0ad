// The saver's program body: the application with its built-in title, the program's
// windows (the main window's host starts the run mode while it is made), the message loop.
#include <windows.h>

#include "saver/saver_program.h"
#include "ui/program.h"
#include "ui/win32_system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::Win32System system;
    return ui::runProgram(system, saver::kBuiltInTitle, [](ui::Application& application) {
        saver::SaverProgram program(application);
        return application.run();
    });
}
