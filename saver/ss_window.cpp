#include "saver/ss_window.h"

#include <string>
#include <utility>

#include "picture/monitors.h"
#include "saver/about_window.h"
#include "saver/handler_failure.h"
#include "saver/setting_control.h"
#include "ui/text.h"

namespace saver {
namespace {

constexpr wchar_t kCorruptedMessage[] = L"The screen saver can not run. The file is corrupted.";

ui::FormDesign ssWindowDesign() {
    return {.name = "SSWindow",
            .caption = L"Screen Saver",
            .place = {195, 110, 495, 357},
            .clientWidth = 487,
            .clientHeight = 330,
            .position = ui::FormPosition::Designed};
}

RECT clientRect(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return client;
}

RECT rectOf(const picture::Rect& area) { return {area.left, area.top, area.right, area.bottom}; }

}  // namespace

TSSWindow::TSSWindow(ui::Application& application) : Form(application, ssWindowDesign()) {
    OnShow = ui::bind(this, &TSSWindow::FormShow);
    OnHide = ui::bind(this, &TSSWindow::FormHide);
    OnClose = ui::bind(this, &TSSWindow::FormClose);
    create({
        {CfgBox, "CfgBox", nullptr, {0, 0, 393, 177}, L"", {.visible = false, .border = true}, {}},
        {GroupBox2, "GroupBox2", &CfgBox, {12, 8, 281, 99}, L"Images", {.tabOrder = 0}, {}},
        {Label1, "Label1", &GroupBox2, {16, 28, 108, 13}, L"Display each image for", {}, {}},
        {edSeconds, "edSeconds", &GroupBox2, {136, 24, 65, 21}, L"5", {.tabOrder = 0}, {}},
        {Label2, "Label2", &GroupBox2, {216, 28, 39, 13}, L"seconds", {}, {}},
        {cbStretch,
         "cbStretch",
         &GroupBox2,
         {16, 56, 153, 17},
         L"Stretch images to fit screen",
         {.tabOrder = 1},
         {}},
        {cbKeepProportions,
         "cbKeepProportions",
         &GroupBox2,
         {16, 76, 105, 17},
         L"Keep proportions",
         {.tabOrder = 2},
         {}},
        {GroupBox1,
         "GroupBox1",
         &CfgBox,
         {12, 114, 281, 47},
         L"Sound Effects",
         {.tabOrder = 1},
         {}},
        {cbMute, "cbMute", &GroupBox1, {16, 20, 81, 17}, L"Mute sound", {.tabOrder = 0}, {}},
        {cbLoop,
         "cbLoop",
         &GroupBox1,
         {136, 20, 89, 17},
         L"Loop sound",
         {.tabOrder = 1, .checked = true},
         {}},
        {Button1,
         "Button1",
         &CfgBox,
         {304, 14, 75, 25},
         L"About...",
         {.tabOrder = 2},
         ui::bind(this, &TSSWindow::Button1Click)},
        {btnWebsite,
         "btnWebsite",
         &CfgBox,
         {304, 46, 75, 25},
         L"Website...",
         {.tabOrder = 3},
         ui::bind(this, &TSSWindow::btnWebsiteClick)},
        {btnClose,
         "btnClose",
         &CfgBox,
         {304, 136, 75, 25},
         L"Close",
         {.tabOrder = 4, .isDefault = true, .isCancel = true},
         ui::bind(this, &TSSWindow::btnCloseClick)},
    });
    screens_.push_back(std::make_unique<ui::ShowScreen>(handle(), clientRect(handle())));
    alignToClient(screens_.front()->Bg.window());
    alignToClient(screens_.front()->Picture.window());
    Timer.setInterval(5000);
    Timer.OnTimer = [this] { TimerTimer(); };
    NextPictures.OnPrepared = [this] { picturesPrepared(); };
    MPlay.OnNotify = [this](ui::MediaPlayer&) { MPlayNotify(); };

    ScreenSaver.ConfigurationBoxStyle = cbsPanel;
    ScreenSaver.ConfigurationBoxPanel = &CfgBox;
    ScreenSaver.ConfigurationBoxMessage = L"Use the configuration panel of this screen saver.";
    ScreenSaver.OnPreviewActive = ui::bind(this, &TSSWindow::ScreenSaverPreviewActive);
    ScreenSaver.OnMainSaverActive = ui::bind(this, &TSSWindow::ScreenSaverMainSaverActive);
    ScreenSaver.OnConfigBoxActive = ui::bind(this, &TSSWindow::ScreenSaverConfigBoxActive);
    ScreenSaver.Loaded();
}

// The host lets go of the window once it is gone, so that it restores no window procedure
// on a window that no longer exists.
TSSWindow::WindowEnd::~WindowEnd() {
    window_.hide();
    window_.destroyWindow();
    window_.ScreenSaver.detachOwner();
}

TSSWindow::State TSSWindow::state() const {
    State state{.timerEnabled = Timer.enabled(),
                .timerInterval = Timer.interval(),
                .pictureCount = Slides.state().images().size(),
                .nextPicture = Slides.state().nextIndex(),
                .pictureChangeWaiting = changeWaiting_,
                .picturesPreparing = NextPictures.preparing(),
                .startPoint = StartPoint,
                .screens = {}};
    for (const auto& screen : screens_) state.screens.push_back(screen.get());
    return state;
}

bool TSSWindow::ReadGIF(bool ConfigOnly) {
    LoadedPackage loaded;
    const bool loadedAll = succeeded("ReadGIF", [&] {
        loaded = loadSaverPackage(application().system(), ConfigOnly);
        return loaded.outcome;
    });
    const bool adopted = succeeded("ReadGIF", [&] { return adopt(loaded, ConfigOnly); });
    // Of all failures only a file without the marker has a message of its own.
    const glimmer::Status& status = loaded.outcome;
    if (!status && status.error().kind == glimmer::ErrorKind::NotAPackage) {
        application().messageBox(kCorruptedMessage, application().title(), MB_OK | MB_ICONERROR);
        application().terminate();
    }
    return loadedAll && adopted;
}

// Applies what loading got, in the order in which it was loaded: what came before a failing
// step stays applied. The timer takes the unclamped seconds, the panel shows them clamped.
glimmer::Status TSSWindow::adopt(LoadedPackage& loaded, bool configOnly) {
    if (!loaded.trailer) return {};
    LoadedTrailer = std::move(*loaded.trailer);
    if (!loaded.settingsMerged) return {};
    showSettings(*this, LoadedTrailer);
    Slides.state().setSeconds(LoadedTrailer.Seconds);
    Timer.setInterval(Slides.state().interval());
    application().setTitle(ui::widenAnsi(LoadedTrailer.Title));
    setCaption(ui::widenAnsi(LoadedTrailer.Title));
    btnWebsite.setVisible(!LoadedTrailer.WebsiteUrl.empty());
    if (configOnly) return {};

    setColor(LoadedTrailer.GradientColorStart);
    for (const auto& screen : screens_) {
        screen->Bg.setGradientColors(ui::resolveColor(LoadedTrailer.GradientColorStart),
                                     ui::resolveColor(LoadedTrailer.GradientColorStop));
        screen->Picture.setStretch(LoadedTrailer.Stretch);
        screen->Picture.setKeepProportions(LoadedTrailer.KeepProportions);
    }
    if (!loaded.show) return {};
    Slides = std::move(*loaded.show);
    if (loaded.background) {
        for (const auto& screen : screens_)
            if (auto textured = screen->Bg.setTexture(*loaded.background); !textured)
                return textured;
    }
    if (loaded.sound) startSound(std::move(*loaded.sound));
    return {};
}

// The player's own failures leave the slideshow without sound.
void TSSWindow::startSound(LoadedSound sound) {
    SoundFile = std::move(sound.file);
    if (!sound.device) return;
    MPlay.setFileName(SoundFile.path());
    if (MPlay.open(ui::widenAnsi(*sound.device)) && MPlay.play() && LoadedTrailer.Loop)
        MPlay.setNotify(true);
}

void TSSWindow::ScreenSaverMainSaverActive(ui::Component&) {
    layOutMonitors();
    startSlideshow(false);
}

// The host has laid the window over all monitors. With one, its screen keeps filling the
// window, as it always did.
void TSSWindow::layOutMonitors() {
    const std::vector<picture::Rect> monitors = application().system().monitors();
    if (monitors.size() <= 1) return;
    const std::vector<picture::Rect> areas = picture::monitorAreas(monitors);
    placeChild(screens_.front()->Bg.window(), rectOf(areas.front()));
    placeChild(screens_.front()->Picture.window(), rectOf(areas.front()));
    for (std::size_t i = 1; i < areas.size(); ++i)
        screens_.push_back(std::make_unique<ui::ShowScreen>(handle(), rectOf(areas[i])));
}

void TSSWindow::startSlideshow(bool preview) {
    if (!ReadGIF(false)) {
        application().terminate();
        return;
    }
    // Stretched, the small preview is filled; with Keep proportions too, as far as the
    // picture's shape allows, as the full screen shows it. The setting stays as it is.
    if (preview) screens_.front()->Picture.setStretch(true);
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

// Each monitor takes the picture the preparation chose for it, and the show moves on as
// the preparation moved it: the primary the current picture, each further monitor the one
// after. A picture that cannot be shown was passed over while preparing; where none can,
// the background stays alone. Nobody watches a screen saver, so nothing is reported on
// screen.
void TSSWindow::changePictures() {
    changeWaiting_ = false;
    PreparedStep step = NextPictures.take();
    Slides.state() = std::move(step.slides);
    if (step.pictures.front()) LoadImage(std::move(*step.pictures.front()));
    for (std::size_t screen = 1; screen < step.pictures.size(); ++screen) {
        if (step.pictures[screen])
            showPicture(*screens_[screen], screen, std::move(*step.pictures[screen]));
    }
    NextPictures.prepare(Slides, screenViews());
}

void TSSWindow::LoadImage(PreparedPicture Prepared) {
    showPicture(*screens_.front(), 0, std::move(Prepared));
}

void TSSWindow::showPicture(ui::ShowScreen& screen, std::size_t index, PreparedPicture prepared) {
    // The control reads the picture again whenever what it shows needs it anew.
    ui::Dib spare =
        screen.Picture.showFrame(std::move(prepared.frame),
                                 [this, index = prepared.index] { return Slides.picture(index); });
    NextPictures.giveBack(index, std::move(spare));
}

std::vector<picture::PictureView> TSSWindow::screenViews() const {
    std::vector<picture::PictureView> views;
    for (const auto& screen : screens_) views.push_back(screen->Picture.view());
    return views;
}

void TSSWindow::MPlayNotify() {
    if (!LoadedTrailer.Loop || MPlay.notifyValue() != ui::NotifyValue::Successful) return;
    MPlay.setNotify(true);
    (void)MPlay.play();  // a sound that cannot play again stays silent
}

// The panel shows whatever loading applied, also when it failed half-way.
void TSSWindow::ScreenSaverConfigBoxActive(ui::Component&) { (void)ReadGIF(true); }

void TSSWindow::btnCloseClick(ui::Component&) { close(); }

void TSSWindow::Button1Click(ui::Component&) {
    if (AboutWindow) AboutWindow->showModal();
}

void TSSWindow::btnWebsiteClick(ui::Component&) {
    application().system().shellOpen(handle(), ui::widenAnsi(LoadedTrailer.WebsiteUrl));
}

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
    if (Msg.message == WM_MOUSEMOVE && screens_.size() > 1) ::ClientToScreen(Msg.hwnd, &origin);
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
    (void)succeeded("FormClose", [this] { return storeSettings(*this, LoadedTrailer.Title); });
}

}  // namespace saver
