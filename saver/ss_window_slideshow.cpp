// The slideshow: its start in full-screen and preview mode, the picture timer, one
// picture at a time from the saver's own file, and the sound's loop.
#include <string>

#include "saver/handler_failure.h"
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
// stays alone. Nobody watches a screen saver, so nothing is reported on screen.
void TSSWindow::TimerTimer() {
    Slides.step([this](int index) { return LoadImage(index); });
}

bool TSSWindow::LoadImage(int Index) {
    return succeeded("LoadImage " + std::to_string(Index), [&]() -> glimmer::Status {
        // The control reads the picture again whenever what it shows needs it anew.
        Picture->setPicture([this, Index] {
            auto picture = Slides.picture(Index);
            if (!picture) throw ui::PictureError(picture.error().message());
            return std::move(*picture);
        });
        return {};
    });
}

void TSSWindow::MPlayNotify() {
    if (!LoadedTrailer.Loop || MPlay.notifyValue() != ui::NotifyValue::Successful) return;
    MPlay.setNotify(true);
    (void)MPlay.play();  // a sound that cannot play again stays silent
}

}  // namespace saver
