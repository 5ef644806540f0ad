// A system seam for tests: it records what the code asked of the system and answers
// with values the test sets, so that nothing blocks and nothing leaves the process.
#pragma once

#include <functional>
#include <vector>

#include "ui/monitors.h"
#include "ui/system.h"

namespace ui {

struct MessageBoxCall {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT flags;
};

struct ShellOpenCall {
    HWND owner;
    std::wstring address;
};

class RecordingSystem final : public System {
  public:
    // Answers; tests change them before the code under test runs.
    int messageBoxAnswer = IDOK;
    int choiceAnswer = IDCANCEL;
    std::optional<std::wstring> folderAnswer;
    std::vector<std::wstring> filesToOpenAnswer;
    std::optional<std::wstring> fileToSaveAnswer;
    std::optional<COLORREF> colorAnswer;
    std::function<OwnedModule(const std::wstring&)> libraryLoader;
    // Stands in for a started program: the handle it returns (none: it did not start).
    std::function<OwnedHandle()> programStarter;
    std::wstring commandLineText;
    std::wstring executable;
    std::wstring temporary = L"C:\\temp\\";
    std::wstring windows = L"C:\\windows";
    std::wstring system = L"C:\\windows\\system32";
    std::wstring localAppData = L"C:\\users\\tester\\AppData\\Local";
    // Directories in which no file can be created; every other one is writable.
    std::vector<std::wstring> unwritableDirectories;
    // The monitors a test lays out, primary first; the real ones while it sets none.
    std::vector<picture::Rect> monitorLayout;
    // Runs while a message box is "open", as a user would act meanwhile.
    std::function<void(const MessageBoxCall&)> onMessageBox;

    // What was asked.
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<ChoiceRequest> choices;
    std::vector<ShellOpenCall> shellOpens;
    std::vector<FolderRequest> folderRequests;
    std::vector<FileRequest> fileRequests;
    std::vector<COLORREF> colorRequests;  // the colour each dialog started at
    std::vector<std::pair<std::wstring, std::wstring>> programStarts;  // program, arguments
    std::vector<std::wstring> loadedLibraries;
    int endRequests = 0;

    int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                   UINT flags) override;
    int askChoice(const ChoiceRequest& request) override {
        choices.push_back(request);
        return choiceAnswer;
    }
    void shellOpen(HWND owner, const std::wstring& address) override;
    std::optional<std::wstring> browseForFolder(const FolderRequest& request) override;
    std::vector<std::wstring> chooseFilesToOpen(const FileRequest& request, bool) override {
        fileRequests.push_back(request);
        return filesToOpenAnswer;
    }
    std::optional<std::wstring> chooseFileToSave(const FileRequest& request) override {
        fileRequests.push_back(request);
        return fileToSaveAnswer;
    }
    std::optional<COLORREF> chooseColor(HWND, COLORREF initial) override {
        colorRequests.push_back(initial);
        return colorAnswer;
    }
    OwnedHandle startProgram(const std::wstring& program, const std::wstring& arguments) override {
        programStarts.emplace_back(program, arguments);
        return programStarter ? programStarter() : OwnedHandle();
    }
    OwnedModule loadLibrary(const std::wstring& path) override;
    void requestEnd() override { ++endRequests; }
    std::wstring commandLine() override { return commandLineText; }
    std::wstring executablePath() override { return executable; }
    std::wstring temporaryDirectory() override { return temporary; }
    std::wstring windowsDirectory() override { return windows; }
    std::wstring systemDirectory() override { return system; }
    std::wstring localAppDataDirectory() override { return localAppData; }
    bool canCreateFileIn(const std::wstring& directory) override;
    std::vector<picture::Rect> monitors() override {
        return monitorLayout.empty() ? displayMonitors() : monitorLayout;
    }
};

}  // namespace ui
