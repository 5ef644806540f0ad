// The slideshow: its start in full-screen and preview mode, the picture timer, one
// picture at a time from the saver's own file, and the sound's loop.
#include <string>

#include "saver/handler_failure.h"
#include "saver/ss_window.h"
#include "ui/geometry/monitors.h"

namespace saver {

void TSSWindow::ScreenSaverMainSaverActive(ui::Component&) {
    layOutMonitors();
    startSlideshow();
}

// The host has laid the window over all monitors. With one, the background and the
// picture keep filling the window, as they always did.
void TSSWindow::layOutMonitors() {
    const std::vector<ui::Rect> monitors = application().system().monitors();
    if (monitors.size() <= 1) return;
    const std::vector<ui::Rect> areas = ui::monitorAreas(monitors);
    const auto rectOf = [](const ui::Rect& area) {
        return RECT{area.left, area.top, area.right, area.bottom};
    };
    placeChild(Bg->window(), rectOf(areas.front()));
    placeChild(Picture->window(), rectOf(areas.front()));
    for (std::size_t i = 1; i < areas.size(); ++i)
        FurtherMonitors.push_back(std::make_unique<MonitorScreen>(handle(), rectOf(areas[i])));
}

void TSSWindow::startSlideshow() {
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
void TSSWindow::ScreenSaverPreviewActive(ui::Component&) {
    startSlideshow();
    Picture->setStretch(true);
}

// Each monitor takes the next picture of the show: the primary the current one, each
// further monitor the one after. A picture that cannot be shown is skipped at once; when
// none can, the background stays alone. Nobody watches a screen saver, so nothing is
// reported on screen.
void TSSWindow::TimerTimer() {
    Slides.step([this](int index) { return LoadImage(index); });
    for (const auto& monitor : FurtherMonitors)
        Slides.step([&](int index) { return showPicture(monitor->Picture, index); });
}

bool TSSWindow::LoadImage(int Index) { return showPicture(*Picture, Index); }

bool TSSWindow::showPicture(ui::ImageControl& control, int index) {
    return succeeded("LoadImage " + std::to_string(index), [&]() -> glimmer::Status {
        // The control reads the picture again whenever what it shows needs it anew.
        control.setPicture([this, index] {
            auto picture = Slides.picture(index);
            if (!picture) throw ui::PictureError(picture.error().message());
            return std::move(*picture);
        });
        return {};
    });
}

void TSSWindow::forEachScreen(const std::function<void(ui::Background&, ui::ImageControl&)>& each) {
    each(*Bg, *Picture);
    for (const auto& monitor : FurtherMonitors) each(monitor->Bg, monitor->Picture);
}

void TSSWindow::MPlayNotify() {
    if (!LoadedTrailer.Loop || MPlay.notifyValue() != ui::NotifyValue::Successful) return;
    MPlay.setNotify(true);
    (void)MPlay.play();  // a sound that cannot play again stays silent
}

}  // namespace saver
