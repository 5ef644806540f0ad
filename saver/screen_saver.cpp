// The host component: start-up and the mode dispatch; full-screen mode (the borderless
// topmost window, the hidden cursor, the system told that a screen saver runs, and the hook
// that refuses a second screen-saver start); preview mode (the main form a disabled 152 by
// 112 child of the window the display-settings dialog passes, its content scaled down to
// that size); configuration mode (the panel of the main form or a plain message box) and
// password mode (the system's password-change dialog); and the restoring at the end.
#include "saver/screen_saver.h"

#include <cstdint>

#include "picture/monitors.h"
#include "saver/display_settings_dialog.h"
#include "saver/logic/command_line.h"
#include "saver/logic/host_arguments.h"
#include "saver/logic/password_library.h"
#include "saver/logic/system_command.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace saver {
namespace {

constexpr int kPreviewWidth = 152;
constexpr int kPreviewHeight = 112;

void Resize(const ui::Form& form, int width, int height) {
    ::SetWindowPos(form.handle(), nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int widthOf(const ui::Form& form) {
    const RECT bounds = form.bounds();
    return bounds.right - bounds.left;
}

// PwdChangePasswordA of MPR.DLL: provider key, owner window and two reserved words.
using PasswordChangeFunction = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, DWORD);

void changePassword(ui::System& system, HWND owner) {
    const ui::OwnedModule library =
        system.loadLibrary(passwordLibraryPath(system.systemDirectory()));
    if (!library) return;
    const FARPROC found = ::GetProcAddress(library.get(), "PwdChangePasswordA");
    if (!found) return;
    const auto change = reinterpret_cast<PasswordChangeFunction>(reinterpret_cast<void*>(found));
    change("SCRSAVE", owner, 0, 0);
}

void showPanelOnly(ui::Form& form, ui::Panel& panel) {
    for (ui::Control* control : form.controls())
        if (dynamic_cast<ui::Panel*>(control) && control->name() != panel.name())
            control->setVisible(false);
    const RECT place = panel.bounds();
    panel.setVisible(true);
    panel.setBounds(0, 0, place.right - place.left, place.bottom - place.top);
    panel.bringToFront();
    form.setWindowState(ui::WindowState::Normal);
    form.setBorderStyle(ui::BorderStyle::Dialog);
    form.setClientSize(place.right - place.left, place.bottom - place.top);
    form.setPosition(ui::FormPosition::ScreenCenter);
}

}  // namespace

// No form designer exists, so the component is never in a design state: the checks for
// an owner that is no form and for a second host on one form have nothing to guard.
TScreenSaver::TScreenSaver(ui::Form& owner) : FApplication(owner.application()), OwnerForm(&owner) {
    setName("ScreenSaver");
}

TScreenSaver::~TScreenSaver() {
    UnhookWindowProc();
    if (mode() == 'C') ::EnableWindow(displaySettingsDialog(), TRUE);
    if (SystemKeysDisabled) {
        UINT previous = 0;
        ::SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0);
    }
    if (AutoMouseHide) ::ShowCursor(TRUE);
}

void TScreenSaver::detachOwner() { OwnerForm = nullptr; }

void TScreenSaver::Loaded() {
    ui::Panel* panel = nullptr;
    for (ui::Control* control : OwnerForm->controls())
        if (control == ConfigurationBoxPanel) panel = ConfigurationBoxPanel;
    if (!panel) {
        ConfigurationBoxStyle = cbsMessageDlg;
        ConfigurationBoxPanel = nullptr;
    } else if (AutoPanelHide) {
        panel->setVisible(false);
    }
    if (AutoEnable) ActivateMode();
}

void TScreenSaver::ActivateMode() {
    switch (mode()) {
        case 'P':
            ActivatePreview();
            break;
        case 'S':
            ActivateMainSaver();
            break;
        case 'A':
            ActivatePasswordSet();
            break;
        default:
            ActivateConfigBox();
            break;
    }
}

std::vector<std::string> TScreenSaver::Arguments() const {
    return splitCommandLine(ui::narrowAnsi(FApplication.system().commandLine()));
}

char TScreenSaver::mode() const { return modeLetter(argumentAt(Arguments(), 1)); }

HWND TScreenSaver::windowFromArgument(std::int32_t handle) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle));
}

// The application window is ours by handle: a lookup by its title would also find our
// own main form, which carries the same caption, or another saver's window.
void TScreenSaver::hideApplicationWindow() { FApplication.hideTaskbarButton(); }

void TScreenSaver::makeApplicationToolWindow() { FApplication.makeToolWindow(); }

void TScreenSaver::ActivateMainSaver() {
    ui::raise(OnBeforeMainSaverActive, *this);
    if (MainScreenSaver) {
        hideApplicationWindow();
        if (SystemKeysDisabled) {
            UINT previous = 0;
            ::SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, 1, &previous, 0);
        }
        if (AutoMouseHide) ::ShowCursor(FALSE);
        if (AutoMaximize) coverMonitors();
        if (AutoBorderLess) OwnerForm->setBorderStyle(ui::BorderStyle::None);
        if (AutoOnTop) OwnerForm->setStayOnTop(true);
    }
    HookWindowProc();
    ui::raise(OnMainSaverActive, *this);
}

// A maximised window stays on one monitor: over several, the window is laid over the
// whole virtual screen instead.
void TScreenSaver::coverMonitors() {
    const std::vector<picture::Rect> monitors = FApplication.system().monitors();
    if (monitors.size() <= 1) {
        OwnerForm->setWindowState(ui::WindowState::Maximized);
        return;
    }
    const picture::Rect all = picture::boundingRect(monitors);
    OwnerForm->setBounds(all.left, all.top, all.width(), all.height());
}

void TScreenSaver::HookWindowProc() {
    if (!OwnerForm) return;
    FWindowProcInstance.emplace(OwnerForm->handle(),
                                [this](UINT msg, WPARAM wparam, LPARAM lparam) {
                                    return SaverWindowProc(msg, wparam, lparam);
                                });
}

// Messages keep reaching the previous procedure after the host is detached: the form's
// own teardown still needs them while the window lives.
LRESULT TScreenSaver::SaverWindowProc(UINT msg, WPARAM wparam, LPARAM lparam) {
    if (isScreenSaveCommand(msg, wparam)) return 0;
    return FWindowProcInstance->callNext(msg, wparam, lparam);
}

// A window that outlived its owner's detaching gets its procedure back too: the hook
// dies with the host, and a window already destroyed has let it go by itself.
void TScreenSaver::UnhookWindowProc() { FWindowProcInstance.reset(); }

void TScreenSaver::ActivatePreview() {
    ui::raise(OnBeforePreviewActive, *this);
    if (PreviewWindow) {
        hideApplicationWindow();
        makeApplicationToolWindow();
        // The form's window exists since the form was created.
        if (const auto parent = previewParentHandle(argumentAt(Arguments(), 2)))
            embedInPreview(windowFromArgument(*parent));
    }
    ui::raise(OnPreviewActive, *this);
}

// The preview window's own size is not consulted: it gets 152 by 112 at its corner.
void TScreenSaver::embedInPreview(HWND previewWindow) {
    OwnerForm->embedAsChild(previewWindow);
    OwnerForm->setPosition(ui::FormPosition::Designed);
    if (AutoMaximize)
        Resize(*OwnerForm, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    OwnerForm->scaleBy(kPreviewWidth, widthOf(*OwnerForm));
    OwnerForm->setBounds(0, 0, kPreviewWidth, kPreviewHeight);
}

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
        OwnerForm->setBounds(-width - 100, bounds.top, width, bounds.bottom - bounds.top);
        FApplication.messageBox(ConfigurationBoxMessage, L"Information",
                                MB_OK | MB_ICONINFORMATION);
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
    if (PasswordSetting) FApplication.terminate();
}

}  // namespace saver
