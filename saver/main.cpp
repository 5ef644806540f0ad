// The saver's program body: the application with its built-in title, the main window
// (whose host starts the run mode while it is made), the About window, the message loop.
#include <windows.h>

#include "saver/about_window.h"
#include "saver/ss_window.h"
#include "ui/win32_system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::Win32System system;
    ui::Application Application(system, L"Screen Saver");
    try {
        saver::TSSWindow SSWindow(Application);
        saver::TAboutWindow AboutWindow(Application, SSWindow.LoadedTrailer);
        SSWindow.AboutWindow = &AboutWindow;
        return Application.run();
    } catch (...) {
        Application.reportCurrentException();
        return 1;
    }
}
