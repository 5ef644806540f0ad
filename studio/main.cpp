// Studio's program body: the application, the main window and the message loop. A saver
// or installer named on the command line is opened at the start; pictures named there
// start a new saver.
#include <windows.h>

#include "studio/logic/document_texts.h"
#include "studio/logic/start_request.h"
#include "studio/studio_window.h"
#include "ui/command_line_words.h"
#include "ui/program.h"
#include "ui/text.h"
#include "ui/win32_system.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ui::Win32System system;
    return ui::runProgram(system, ui::widenUtf8(studio::kProgramName), [&](ui::Application& application) {
        TStudioWindow StudioWindow(application);
        const auto words = ui::commandLineWords(system.commandLine());
        std::vector<std::filesystem::path> arguments;
        if (!words.empty()) arguments.assign(words.begin() + 1, words.end());
        const studio::StartRequest request = studio::startRequest(arguments);
        if (request.open) StudioWindow.openFile(*request.open);
        StudioWindow.addPictureFiles(request.pictures);
        return application.run();
    });
}
