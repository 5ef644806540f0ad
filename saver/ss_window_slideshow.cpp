// The slideshow: its start in full-screen and preview mode, the picture timer, one
// step of pictures at a time from the saver's own file, and the sound's loop.
#include <string>
#include <utility>

#include "picture/monitors.h"
#include "saver/handler_failure.h"
#include "saver/ss_window.h"

namespace saver {

void TSSWindow::ScreenSaverMainSaverActive(ui::Component&) {
    layOutMonitors();
    startSlideshow(false);
}

// The host has laid the window over all monitors. With one, the background and the
// picture keep filling the window, as they always did.
void TSSWindow::layOutMonitors() {
    const std::vector<picture::Rect> monitors = application().system().monitors();
    if (monitors.size() <= 1) return;
    const std::vector<picture::Rect> areas = picture::monitorAreas(monitors);
    const auto rectOf = [](const picture::Rect& area) {
        return RECT{area.left, area.top, area.right, area.bottom};
    };
    placeChild(Bg->window(), rectOf(areas.front()));
    placeChild(Picture->window(), rectOf(areas.front()));
    for (std::size_t i = 1; i < areas.size(); ++i)
        FurtherMonitors.push_back(std::make_unique<MonitorScreen>(handle(), rectOf(areas[i])));
}

void TSSWindow::startSlideshow(bool preview) {
    if (!ReadGIF(false)) {
        application().terminate();
        return;
    }
    // The setting itself stays as it is: only the small preview is filled.
    if (preview) Picture->setStretch(true);
    TimerTimer();
    Timer.setEnabled(true);
    application().setMessageHook(
        [this](MSG& message, bool& handled) { DeactivateScrSaver(message, handled); });
}

void TSSWindow::ScreenSaverPreviewActive(ui::Component&) { startSlideshow(true); }

// The change itself takes no time: the next pictures were rendered off this thread right
// after the last change. When they are not ready yet they follow as soon as they are, the
// window handling its input meanwhile; further ticks until then ask for nothing more. The
// first tick, at the start, finds nothing prepared: the window shows with its background
// and the first pictures follow. Once the program is ending, nothing more is prepared.
void TSSWindow::TimerTimer() {
    if (application().terminated()) return;
    changeWaiting_ = true;
    if (NextPictures.prepared()) {
        changePictures();
    } else if (!NextPictures.preparing()) {
        NextPictures.prepare(Slides, screenViews());
    }
}

void TSSWindow::picturesPrepared() {
    if (changeWaiting_ && !application().terminated()) changePictures();
}

// Each monitor takes the next picture of the show, as the preparation decided: the primary
// the current one, each further monitor the one after. A picture that cannot be shown was
// passed over while preparing; where none can, the background stays alone. Nobody watches
// a screen saver, so nothing is reported on screen.
void TSSWindow::changePictures() {
    changeWaiting_ = false;
    PreparedStep step = NextPictures.take();
    Slides.state() = std::move(step.slides);
    if (step.pictures.front()) LoadImage(std::move(*step.pictures.front()));
    for (std::size_t screen = 1; screen < step.pictures.size(); ++screen) {
        if (step.pictures[screen])
            showPicture(FurtherMonitors[screen - 1]->Picture, screen,
                        std::move(*step.pictures[screen]));
    }
    NextPictures.prepare(Slides, screenViews());
}

void TSSWindow::LoadImage(PreparedPicture Prepared) {
    showPicture(*Picture, 0, std::move(Prepared));
}

void TSSWindow::showPicture(ui::ImageControl& control, std::size_t screen,
                            PreparedPicture prepared) {
    const int index = prepared.index;
    // The control reads the picture again whenever what it shows needs it anew.
    ui::Dib spare = control.showFrame(std::move(prepared.frame), [this, index] {
        auto picture = Slides.picture(index);
        if (!picture) throw picture::PictureError(picture.error().message());
        return std::move(*picture);
    });
    NextPictures.giveBack(screen, std::move(spare));
}

std::vector<picture::PictureView> TSSWindow::screenViews() {
    std::vector<picture::PictureView> views;
    forEachScreen(
        [&](ui::Background&, ui::ImageControl& control) { views.push_back(control.view()); });
    return views;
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
