// The slideshow: its start in full-screen and preview mode, the picture timer, one
// picture at a time from the saver's own file, and the sound's loop.
#include "saver/logic/slideshow_order.h"
#include "saver/ss_window.h"

namespace saver {

void TSSWindow::ScreenSaverMainSaverActive(ui::Component&) {
    if (!ReadGIF(false)) {
        application().terminate();
        return;
    }
    TimerTimer();
    Timer.setEnabled(true);
    application().setMessageHook(
        [this](MSG& message, bool& handled) { DeactivateScrSaver(message, handled); });
}

// The setting itself stays as it is: only the small preview is filled.
void TSSWindow::ScreenSaverPreviewActive(ui::Component& Sender) {
    ScreenSaverMainSaverActive(Sender);
    Picture->setStretch(true);
}

// A picture that cannot be shown is skipped at once; when none can, the background
// stays alone. Nobody watches a screen saver, so nothing is reported.
void TSSWindow::TimerTimer() {
    const int count = static_cast<int>(Images.size());
    for (int tried = 0; tried < count; ++tried) {
        const bool shown = LoadImage(CurrentImage);
        CurrentImage = nextImageIndex(CurrentImage, count);
        if (shown) return;
    }
}

bool TSSWindow::LoadImage(int Index) {
    const glimmer::ImageEntry entry = Images.at(static_cast<std::size_t>(Index));
    try {
        // Read again from the file whenever the control needs the picture anew.
        Picture->setPicture([this, entry, Index] {
            const auto file = OpenOwnFile(application().system().executablePath());
            const glimmer::Block block{static_cast<std::uint64_t>(entry.ImageOffset),
                                       static_cast<std::uint64_t>(entry.ImageSize)};
            return LoadPictureBlock(*file, block, temporaryPath(L"SSIMG", entry.ImageExt),
                                    "picture " + std::to_string(Index));
        });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TSSWindow::MPlayNotify() {
    if (!LoadedTrailer.Loop || MPlay.notifyValue() != ui::NotifyValue::Successful) return;
    MPlay.setNotify(true);
    (void)MPlay.play();  // a sound that cannot play again stays silent
}

}  // namespace saver
