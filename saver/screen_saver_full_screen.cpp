// Full-screen mode: the borderless topmost window, the hidden cursor, the system told that
// a screen saver runs, and the hook that refuses a second screen-saver start.
#include "saver/logic/system_command.h"
#include "saver/screen_saver.h"
#include "ui/form.h"

namespace saver {

void TScreenSaver::ActivateMainSaver() {
    ui::Raise(OnBeforeMainSaverActive, *this);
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
    ui::Raise(OnMainSaverActive, *this);
}

void TScreenSaver::HookWindowProc() {
    if (!OwnerForm) return;
    const HWND window = OwnerForm->handle();
    FOldWindowProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
    FWindowProcInstance =
        std::make_unique<ui::WindowThunk>(window, [this](UINT msg, WPARAM wparam, LPARAM lparam) {
            return SaverWindowProc(msg, wparam, lparam);
        });
    ::SetWindowLongPtrW(window, GWLP_WNDPROC,
                        reinterpret_cast<LONG_PTR>(ui::WindowThunk::procedure()));
}

// Messages keep reaching the previous procedure after the host is detached: the form's
// own teardown still needs them while the window lives.
LRESULT TScreenSaver::SaverWindowProc(UINT msg, WPARAM wparam, LPARAM lparam) {
    if (isScreenSaveCommand(msg, wparam)) return 0;
    return ::CallWindowProcW(FOldWindowProc, FWindowProcInstance->window(), msg, wparam, lparam);
}

// A window that outlived its owner's detaching gets its procedure back too: the thunk
// dies with the host.
void TScreenSaver::UnhookWindowProc() {
    if (FOldWindowProc && FWindowProcInstance && FWindowProcInstance->window())
        ::SetWindowLongPtrW(FWindowProcInstance->window(), GWLP_WNDPROC,
                            reinterpret_cast<LONG_PTR>(FOldWindowProc));
    FWindowProcInstance.reset();
    FOldWindowProc = nullptr;
}

}  // namespace saver
