// Configuration mode (the panel of the main form or a plain message box) and password
// mode (the system's password-change dialog).
#include "saver/display_settings_dialog.h"
#include "saver/logic/command_line.h"
#include "saver/logic/host_arguments.h"
#include "saver/logic/password_library.h"
#include "saver/screen_saver.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace saver {
namespace {

// PwdChangePasswordA of MPR.DLL: provider key, owner window and two reserved words.
using PasswordChangeFunction = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, DWORD);

// A library that does not load or lacks the export ends this quietly: ActivatePasswordSet gets no
// result, still raises OnPasswordSet and still ends the program.
void changePassword(ui::System& system, HWND owner) {
    // The module has to stay in scope until the call below returns, since the function pointer
    // refers to code inside it.
    const ui::OwnedModule library =
        system.loadLibrary(passwordLibraryPath(system.systemDirectory()));
    if (!library) return;
    const FARPROC found = ::GetProcAddress(library.get(), "PwdChangePasswordA");
    if (!found) return;
    const auto change = reinterpret_cast<PasswordChangeFunction>(reinterpret_cast<void*>(found));
    change("SCRSAVE", owner, 0, 0);
}

// Fits the form to the panel: one of 393 by 177 moves to the corner and the client area becomes
// 393 by 177. Only other panels are hidden; controls of other kinds keep their visibility.
void showPanelOnly(ui::Form& form, ui::Panel& panel) {
    for (ui::Control* control : form.controls())
        if (dynamic_cast<ui::Panel*>(control) && control->name() != panel.name())
            control->setVisible(false);
    const RECT place = panel.bounds();
    panel.setVisible(true);
    panel.setBounds(0, 0, place.right - place.left, place.bottom - place.top);
    panel.bringToFront();
    form.setWindowState(ui::WindowState::Normal);
    // The frame is chosen before the client size, because a frame of another style takes a
    // different share of the window.
    form.setBorderStyle(ui::BorderStyle::Dialog);
    form.setClientSize(place.right - place.left, place.bottom - place.top);
    form.setPosition(ui::FormPosition::ScreenCenter);
}

}  // namespace

void TScreenSaver::ActivateConfigBox() {
    ui::raise(OnBeforeConfigBoxActive, *this);
    const bool keepDialogDisabled = mode() == 'C';
    if (ConfigurationBox && ConfigurationBoxStyle == cbsMessageDlg) {
        if (keepDialogDisabled) ::EnableWindow(displaySettingsDialog(), FALSE);
        if (OwnerForm->windowState() != ui::WindowState::Normal)
            OwnerForm->setWindowState(ui::WindowState::Normal);
        // Off the screen, so its brief appearance when the message loop starts is not seen.
        const RECT bounds = OwnerForm->bounds();
        const int width = bounds.right - bounds.left;
        // A form 500 wide gets its left edge at -600 and its right edge at -100.
        OwnerForm->setBounds(-width - 100, bounds.top, width, bounds.bottom - bounds.top);
        FApplication.messageBox(ConfigurationBoxMessage, L"Information",
                                MB_OK | MB_ICONINFORMATION);
        // Raised once the box has returned and before the program is told to end; the return below
        // keeps the call at the function's end from raising it twice.
        ui::raise(OnConfigBoxActive, *this);
        if (keepDialogDisabled) {
            ::EnableWindow(displaySettingsDialog(), TRUE);
            ::SetForegroundWindow(displaySettingsDialog());
        }
        FApplication.terminate();
        return;
    }
    if (ConfigurationBox) {
        showPanelOnly(*OwnerForm, *ConfigurationBoxPanel);
        if (keepDialogDisabled) {
            ::EnableWindow(displaySettingsDialog(), FALSE);
            ::SetForegroundWindow(displaySettingsDialog());
        }
    }
    ui::raise(OnConfigBoxActive, *this);
}

void TScreenSaver::ActivatePasswordSet() {
    ui::raise(OnBeforePasswordSet, *this);
    if (PasswordSetting) {
        hideApplicationWindow();
        OwnerForm->setWindowState(ui::WindowState::Minimized);
        makeApplicationToolWindow();
        const std::int32_t owner = passwordOwnerHandle(argumentAt(Arguments(), 2));
        changePassword(FApplication.system(), windowFromArgument(owner));
    }
    ui::raise(OnPasswordSet, *this);
    // The event comes first, so its handler runs before the end is requested. With PasswordSetting
    // off, both events are still raised and the program goes on.
    if (PasswordSetting) FApplication.terminate();
}

}  // namespace saver
