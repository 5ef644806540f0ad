// Full-screen mode: the borderless topmost window, the hidden cursor, the system told that
// a screen saver runs, and the hook that refuses a second screen-saver start.
#include "saver/logic/system_command.h"
#include "saver/screen_saver.h"
#include "ui/form.h"

namespace saver {

void TScreenSaver::ActivateMainSaver() {
    ui::raise(OnBeforeMainSaverActive, *this);
    if (MainScreenSaver) {
        HideApplicationWindow();
        if (SystemKeysDisabled) {
            UINT previous = 0;
            ::SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, 1, &previous, 0);
        }
        if (AutoMouseHide) ::ShowCursor(FALSE);
        if (AutoMaximize) OwnerForm->setWindowState(ui::WindowState::Maximized);
        if (AutoBorderLess) OwnerForm->setBorderStyle(ui::BorderStyle::None);
        if (AutoOnTop) OwnerForm->setStayOnTop(true);
    }
    HookWindowProc();
    ui::raise(OnMainSaverActive, *this);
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

}  // namespace saver
