#include <windows.h>

#include "setup/scr_setup.h"
#include "ui/win32_system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::Win32System system;
    ui::Application application(system, L"Screensaver Setup");
    try {
        TSCRSetup SCRSetup(application);
        return application.run();
    } catch (...) {
        application.reportCurrentException();
        return 1;
    }
}
