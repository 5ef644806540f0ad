// Studio's program body: the application, the main window and the message loop. A saver
// or installer named on the command line is opened at the start.
#include <windows.h>

#include <shellapi.h>

#include "studio/logic/document_texts.h"
#include "studio/studio_window.h"
#include "ui/handles.h"
#include "ui/program.h"
#include "ui/text.h"
#include "ui/win32_system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::Win32System system;
    return ui::runProgram(system, ui::widenUtf8(studio::kProgramName), [&](ui::Application& application) {
        TStudioWindow StudioWindow(application);
        int count = 0;
        wchar_t** arguments = ::CommandLineToArgvW(system.commandLine().c_str(), &count);
        if (arguments && count > 1) StudioWindow.openFile(arguments[1]);
        ::LocalFree(arguments);
        return application.run();
    });
}
