// The end of a run: the input that ends the saver, and storing the settings at close.
#include "saver/ss_window.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace saver {

void TSSWindow::FormShow(ui::Component&) {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    StartPoint = {cursor.x, cursor.y};
}

// Every message goes on to its window, the closing one included.
void TSSWindow::DeactivateScrSaver(MSG& Msg, bool&) {
    if (endsScreenSaver(Msg.message, static_cast<std::uint32_t>(Msg.lParam), StartPoint)) close();
}

void TSSWindow::FormHide(ui::Component&) { application().setMessageHook({}); }

// The player lets go of the sound file first, so that it can be deleted. The file is
// forgotten too: by the window's end another saver may have written one of that name.
void TSSWindow::FormClose(ui::Component&) {
    MPlay.close();
    SoundFile = ui::TemporaryFile();
    storeSettings();
}

// A close must end the program: settings that cannot be stored are given up.
void TSSWindow::storeSettings() {
    try {
        ui::Registry registry;
        if (!registry.openKey(settingsKey(), true)) return;
        const auto controls = settingControls();
        for (std::size_t i = 0; i < kSettings.size(); ++i)
            if (!registry.writeInteger(ui::WidenAnsi(kSettings[i].valueName),
                                       static_cast<std::uint32_t>(ShownSetting(controls[i]))))
                return;
    } catch (const std::exception&) {
    }
}

}  // namespace saver
