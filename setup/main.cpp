/*
 * Runs the installer with its window as a local of the callback, so the window exists throughout
 * application.run().
 */
#include <windows.h>

#include "setup/scr_setup.h"
#include "ui/program.h"
#include "ui/win32_system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::Win32System system;
    return ui::runProgram(system, L"Screensaver Setup", [](ui::Application& application) {
        TSCRSetup SCRSetup(application);
        return application.run();
    });
}
