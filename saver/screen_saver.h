// The screen-saver host: a non-visual component on the saver's main form that reads the
// screen-saver command line when the form has been loaded, prepares the form and the
// system for one of four run modes, raises the mode's events, and undoes its changes
// to the system when it is destroyed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/window_subclass.h"

namespace ui {
class Application;
class Form;
class Panel;
}  // namespace ui

namespace saver {

enum TConfigBoxStyle : unsigned char { cbsMessageDlg = 0, cbsPanel = 1 };

class TScreenSaver : public ui::Component {
  public:
    // Create: the owner form is the form every operation acts on.
    explicit TScreenSaver(ui::Form& owner);
    // Restores the system's screen-saver state, the cursor and the display-settings
    // dialog, and releases the window-procedure hook.
    ~TScreenSaver() override;
    TScreenSaver(const TScreenSaver&) = delete;
    TScreenSaver& operator=(const TScreenSaver&) = delete;

    // Called by the owner form once it and all its controls exist: settles the
    // configuration panel and, with AutoEnable, starts the mode of the command line.
    void Loaded();

    // The form's teardown destroys its window before its components and detaches each
    // component from its owner first; a detached host restores no window procedure.
    void detachOwner();

    // Properties: reading returns the stored value, assigning only stores it. They are
    // read when the mode starts and at destruction.
    bool AutoEnable = true;
    bool AutoMaximize = true;
    bool AutoBorderLess = true;
    bool AutoOnTop = true;
    bool AutoMouseHide = true;
    bool AutoPanelHide = true;
    bool PreviewWindow = true;
    bool MainScreenSaver = true;
    bool ConfigurationBox = true;
    TConfigBoxStyle ConfigurationBoxStyle = cbsMessageDlg;
    ui::Panel* ConfigurationBoxPanel = nullptr;
    std::wstring ConfigurationBoxMessage = L"This screen saver has no options that you can set.";
    bool SystemKeysDisabled = true;
    bool PasswordSetting = true;

    // Events; each receives this component as the sender, an unassigned one is skipped.
    ui::Event OnPreviewActive, OnMainSaverActive, OnConfigBoxActive, OnPasswordSet;
    ui::Event OnBeforePreviewActive, OnBeforeMainSaverActive, OnBeforeConfigBoxActive,
        OnBeforePasswordSet;

  private:
    void ActivateMode();
    void ActivatePreview();
    void ActivateMainSaver();
    void ActivateConfigBox();
    void ActivatePasswordSet();
    void HookWindowProc();
    void UnhookWindowProc();
    LRESULT SaverWindowProc(UINT msg, WPARAM wparam, LPARAM lparam);

    // Steps shared by several modes.
    std::vector<std::string> Arguments() const;
    char mode() const;
    void hideApplicationWindow();
    void coverMonitors();
    void makeApplicationToolWindow();
    void embedInPreview(HWND previewWindow);
    // A window handle as argument 2 gives it: a signed 32-bit number.
    static HWND windowFromArgument(std::int32_t handle);

    ui::Application& FApplication;
    ui::Form* OwnerForm;
    // The hook on the form's window; it keeps the procedure that was there before.
    std::optional<ui::WindowSubclass> FWindowProcInstance;
};

}  // namespace saver
