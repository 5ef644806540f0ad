// Start-up, the mode dispatch, the steps the modes share and the restoring at the end.
#include "saver/screen_saver.h"

#include "saver/display_settings_dialog.h"
#include "saver/logic/command_line.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace saver {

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

}  // namespace saver
