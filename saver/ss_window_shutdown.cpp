// The end of a run: the input that ends the saver, and storing the settings at close.
#include "saver/handler_failure.h"
#include "saver/setting_control.h"
#include "saver/ss_window.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace saver {

void TSSWindow::FormShow(ui::Component&) {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    StartPoint = {cursor.x, cursor.y};
}

// On one screen a move's position is taken as it comes, as the window covers the screen
// from its top-left corner. Over several monitors it counts from the screen position of
// the client area it went to, one monitor's picture. Every message goes on to its
// window, the closing one included.
void TSSWindow::DeactivateScrSaver(MSG& Msg, bool&) {
    POINT origin{0, 0};
    if (Msg.message == WM_MOUSEMOVE && !FurtherMonitors.empty())
        ::ClientToScreen(Msg.hwnd, &origin);
    if (endsScreenSaver(Msg.message, static_cast<std::uint32_t>(Msg.lParam), StartPoint,
                        {origin.x, origin.y}))
        close();
}

void TSSWindow::FormHide(ui::Component&) { application().setMessageHook({}); }

// The player lets go of the sound file first, so that it can be deleted, and the file is
// forgotten once it is gone.
// A close must end the program: settings that cannot be stored are given up.
void TSSWindow::FormClose(ui::Component&) {
    MPlay.close();
    SoundFile = ui::TemporaryFile();
    (void)succeeded("FormClose", [this] { return storeSettings(); });
}

// Stops at the first value that cannot be written.
glimmer::Status TSSWindow::storeSettings() {
    ui::Registry registry;
    if (auto opened = registry.openKey(settingsKey(), true); !opened) return opened;
    for (const Setting& setting : kSettings) {
        auto written = registry.writeInteger(ui::widenAnsi(setting.valueName),
                                             static_cast<std::uint32_t>(shownSetting(*this, setting)));
        if (!written) return written;
    }
    return {};
}

}  // namespace saver
