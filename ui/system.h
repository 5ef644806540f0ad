// The edges of the system that would block a test or leave the process. Programs use
// Win32System; tests put a recording one in its place. Windows, drawing, the registry
// and files are not behind this seam: tests use the real ones.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "picture/rect.h"
#include "ui/handles.h"

namespace ui {

// What the folder-browse dialog is asked: its owner, the line above the tree and the
// folder to pre-select when it names an existing directory.
struct FolderRequest {
    HWND owner = nullptr;
    std::wstring text;
    std::wstring startFolder;
};

// What a file dialog is asked: its owner and caption, the kinds of file it lists
// (each a description and its patterns, "*.scr;*.exe"), the extension a typed name
// gets when it has none, and the name it starts with.
struct FileRequest {
    HWND owner = nullptr;
    std::wstring caption;
    std::vector<std::pair<std::wstring, std::wstring>> kinds;
    std::wstring defaultExtension;  // without its dot
    std::wstring fileName;
};

// A question with buttons of its own ("Save", "Don't Save", "Cancel"): each button's
// id (IDYES, IDNO, IDCANCEL, ...) and caption, and the one Enter presses.
struct ChoiceRequest {
    HWND owner = nullptr;
    std::wstring caption;
    std::wstring question;
    std::vector<std::pair<int, std::wstring>> buttons;
    int defaultButton = 0;
};

class System {
  public:
    virtual ~System() = default;

    // Returns the button pressed (IDOK, IDCANCEL, ...).
    virtual int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                           UINT flags) = 0;
    // The id of the button pressed; IDCANCEL when the question was closed or could not be
    // asked, so that nothing is done without an answer.
    virtual int askChoice(const ChoiceRequest& request) = 0;
    // Hands an address to its default handler; the outcome is not reported.
    virtual void shellOpen(HWND owner, const std::wstring& address) = 0;
    // The chosen folder's file-system path, or nothing when the dialog was cancelled.
    virtual std::optional<std::wstring> browseForFolder(const FolderRequest& request) = 0;
    // The files chosen in an open dialog, one or (with `several`) more; none when it was
    // cancelled.
    virtual std::vector<std::wstring> chooseFilesToOpen(const FileRequest& request,
                                                        bool several) = 0;
    // The file chosen in a save dialog, which asks before replacing one; nothing when
    // it was cancelled.
    virtual std::optional<std::wstring> chooseFileToSave(const FileRequest& request) = 0;
    // The colour chosen in the colour dialog, which starts at `initial`; nothing when it
    // was cancelled.
    virtual std::optional<COLORREF> chooseColor(HWND owner, COLORREF initial) = 0;
    // Starts `program` with `arguments`; the process's handle, empty when it did not start.
    virtual OwnedHandle startProgram(const std::wstring& program, const std::wstring& arguments) = 0;
    virtual OwnedModule loadLibrary(const std::wstring& path) = 0;
    // Asks the message loop to end (a quit message).
    virtual void requestEnd() = 0;

    virtual std::wstring commandLine() = 0;
    virtual std::wstring executablePath() = 0;
    // Directories as the system reports them: the temporary one with its trailing
    // backslash, the others without one unless they are a drive root.
    virtual std::wstring temporaryDirectory() = 0;
    virtual std::wstring windowsDirectory() = 0;
    virtual std::wstring systemDirectory() = 0;
    // The current user's local application data folder; empty when the system names none.
    virtual std::wstring localAppDataDirectory() = 0;
    // True when this process may create a file in `directory`.
    virtual bool canCreateFileIn(const std::wstring& directory) = 0;
    // Every monitor's rectangle in screen coordinates, the primary one first.
    virtual std::vector<picture::Rect> monitors() = 0;
};

}  // namespace ui
