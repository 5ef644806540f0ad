#include "ui/win32_system.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include "ui/file_creation_probe.h"
#include "ui/file_dialog.h"
#include "ui/folder_picker.h"
#include "ui/handles.h"
#include "ui/monitors.h"
#include "ui/system_string.h"

namespace ui {
int Win32System::messageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                            UINT flags) {
    return ::MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
}

int Win32System::askChoice(const ChoiceRequest& request) {
    std::vector<TASKDIALOG_BUTTON> buttons;
    for (const auto& [id, caption] : request.buttons) buttons.push_back({id, caption.c_str()});
    TASKDIALOGCONFIG dialog{};
    dialog.cbSize = sizeof(dialog);
    dialog.hwndParent = request.owner;
    dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    dialog.pszWindowTitle = request.caption.c_str();
    dialog.pszMainIcon = TD_WARNING_ICON;
    dialog.pszMainInstruction = request.question.c_str();
    dialog.cButtons = static_cast<UINT>(buttons.size());
    dialog.pButtons = buttons.data();
    dialog.nDefaultButton = request.defaultButton;
    int pressed = IDCANCEL;
    if (FAILED(::TaskDialogIndirect(&dialog, &pressed, nullptr, nullptr))) return IDCANCEL;
    return pressed;
}

void Win32System::shellOpen(HWND owner, const std::wstring& address) {
    ::ShellExecuteW(owner, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::optional<std::wstring> Win32System::browseForFolder(const FolderRequest& request) {
    return pickFolder(request);
}

std::vector<std::wstring> Win32System::chooseFilesToOpen(const FileRequest& request, bool several) {
    return chooseFiles(request, several ? FileDialog::OpenSeveral : FileDialog::Open);
}

std::optional<std::wstring> Win32System::chooseFileToSave(const FileRequest& request) {
    auto chosen = chooseFiles(request, FileDialog::Save);
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
}

std::optional<COLORREF> Win32System::chooseColor(HWND owner, COLORREF initial) {
    // The dialog's sixteen custom colours last as long as the program.
    static COLORREF custom[16] = {};
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.rgbResult = initial;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!::ChooseColorW(&dialog)) return std::nullopt;
    return dialog.rgbResult;
}

OwnedHandle Win32System::startProgram(const std::wstring& program, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return {};
    const OwnedHandle thread(process.hThread);
    return OwnedHandle(process.hProcess);
}

OwnedModule Win32System::loadLibrary(const std::wstring& path) {
    // The module is owned by the result and stays loaded only as long as that owner holds it.
    return OwnedModule(::LoadLibraryW(path.c_str()));
}

void Win32System::requestEnd() { ::PostQuitMessage(0); }

std::wstring Win32System::commandLine() { return ::GetCommandLineW(); }

// Grows its own buffer, as GetModuleFileNameW does not tell the size it needs: it cuts the path
// and returns the buffer's size.
std::wstring Win32System::executablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A length equal to the size means a cut path, so the buffer doubles, from 260 to 520 to
        // 1040, until there is room to spare.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring Win32System::temporaryDirectory() {
    // GetTempPathW takes the size before the buffer, the reverse of the two directory calls below.
    return querySystemString(
        [](wchar_t* buffer, DWORD size) { return ::GetTempPathW(size, buffer); });
}

std::wstring Win32System::windowsDirectory() {
    return querySystemString(
        [](wchar_t* buffer, DWORD size) { return ::GetWindowsDirectoryW(buffer, size); });
}

std::wstring Win32System::systemDirectory() {
    return querySystemString(
        [](wchar_t* buffer, DWORD size) { return ::GetSystemDirectoryW(buffer, size); });
}

std::wstring Win32System::localAppDataDirectory() {
    PWSTR path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path);
    const OwnedTaskMemoryString owned(path);  // to be freed whether or not the call succeeded
    // The text is copied into the result before `owned` frees the system's buffer.
    return SUCCEEDED(result) && path ? std::wstring(path) : std::wstring();
}

bool Win32System::canCreateFileIn(const std::wstring& directory) {
    return probeFileCreation(directory);
}

std::vector<picture::Rect> Win32System::monitors() { return displayMonitors(); }

}  // namespace ui
