#include "saver/ss_window.h"

#include "saver/monitor_screen.h"

namespace saver {
namespace {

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

}  // namespace

TSSWindow::TSSWindow(ui::Application& application) : Form(application, ssWindowDesign()) {
    OnShow = ui::bind(this, &TSSWindow::FormShow);
    OnHide = ui::bind(this, &TSSWindow::FormHide);
    OnClose = ui::bind(this, &TSSWindow::FormClose);
    create({
        {CfgBox, "CfgBox", nullptr, {0, 0, 393, 177}, L"", {.visible = false, .border = true}, {}},
        {GroupBox2, "GroupBox2", &CfgBox, {12, 8, 281, 89}, L"Images", {.tabOrder = 0}, {}},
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
        {GroupBox1,
         "GroupBox1",
         &CfgBox,
         {12, 104, 281, 57},
         L"Sound Effects",
         {.tabOrder = 1},
         {}},
        {cbMute, "cbMute", &GroupBox1, {16, 24, 81, 17}, L"Mute sound", {.tabOrder = 0}, {}},
        {cbLoop,
         "cbLoop",
         &GroupBox1,
         {136, 24, 89, 17},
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
    Bg.emplace(handle(), clientRect(handle()));
    Picture.emplace(handle(), clientRect(handle()));
    alignToClient(Bg->window());
    alignToClient(Picture->window());
    layerPictureOverBackground(*Bg, *Picture);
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

}  // namespace saver
