// Full-screen mode: the borderless topmost window, the hidden cursor, the system told that
// a screen saver runs, and the hook that refuses a second screen-saver start.
#include "picture/monitors.h"
#include "saver/logic/system_command.h"
#include "saver/screen_saver.h"
#include "ui/form.h"

namespace saver {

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

}  // namespace saver
