// The system seam over the real Win32 calls.
#pragma once

#include "ui/system.h"

namespace ui {

class Win32System : public System {
  public:
    int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                   UINT flags) override;
    int askChoice(const ChoiceRequest& request) override;
    void shellOpen(HWND owner, const std::wstring& address) override;
    std::optional<std::wstring> browseForFolder(const FolderRequest& request) override;
    std::vector<std::wstring> chooseFilesToOpen(const FileRequest& request, bool several) override;
    std::optional<std::wstring> chooseFileToSave(const FileRequest& request) override;
    std::optional<COLORREF> chooseColor(HWND owner, COLORREF initial) override;
    OwnedHandle startProgram(const std::wstring& program, const std::wstring& arguments) override;
    OwnedModule loadLibrary(const std::wstring& path) override;
    void requestEnd() override;
    std::wstring commandLine() override;
    std::wstring executablePath() override;
    std::wstring temporaryDirectory() override;
    std::wstring windowsDirectory() override;
    std::wstring systemDirectory() override;
    std::wstring localAppDataDirectory() override;
    bool canCreateFileIn(const std::wstring& directory) override;
    std::vector<picture::Rect> monitors() override;
};

}  // namespace ui
