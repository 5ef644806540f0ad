#include "saver/ss_window.h"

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

void stackAtBottom(HWND window) {
    ::SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

TSSWindow::TSSWindow(ui::Application& application) : Form(application, ssWindowDesign()) {
    OnShow = [this](ui::Component& sender) { FormShow(sender); };
    OnHide = [this](ui::Component& sender) { FormHide(sender); };
    OnClose = [this](ui::Component& sender) { FormClose(sender); };
    auto handler = [this](void (TSSWindow::*method)(ui::Component&)) {
        return [this, method](ui::Component& sender) { (this->*method)(sender); };
    };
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
         handler(&TSSWindow::Button1Click)},
        {btnWebsite,
         "btnWebsite",
         &CfgBox,
         {304, 46, 75, 25},
         L"Website...",
         {.tabOrder = 3},
         handler(&TSSWindow::btnWebsiteClick)},
        {btnClose,
         "btnClose",
         &CfgBox,
         {304, 136, 75, 25},
         L"Close",
         {.tabOrder = 4, .isDefault = true, .isCancel = true},
         handler(&TSSWindow::btnCloseClick)},
    });
    Bg.emplace(handle(), clientRect(handle()));
    Picture.emplace(handle(), clientRect(handle()));
    Picture->setBackdrop(Bg->window());
    alignToClient(Bg->window());
    alignToClient(Picture->window());
    stackAtBottom(Picture->window());
    stackAtBottom(Bg->window());
    Timer.setInterval(5000);
    Timer.OnTimer = [this] { TimerTimer(); };
    MPlay.OnNotify = [this](ui::MediaPlayer&) { MPlayNotify(); };

    ScreenSaver.ConfigurationBoxStyle = cbsPanel;
    ScreenSaver.ConfigurationBoxPanel = &CfgBox;
    ScreenSaver.ConfigurationBoxMessage = L"Use the configuration panel of this screen saver.";
    ScreenSaver.OnPreviewActive = handler(&TSSWindow::ScreenSaverPreviewActive);
    ScreenSaver.OnMainSaverActive = handler(&TSSWindow::ScreenSaverMainSaverActive);
    ScreenSaver.OnConfigBoxActive = handler(&TSSWindow::ScreenSaverConfigBoxActive);
    ScreenSaver.Loaded();
}

// The host lets go of the window once it is gone, so that it restores no window procedure
// on a window that no longer exists.
TSSWindow::WindowEnd::~WindowEnd() {
    window_.hide();
    window_.destroyWindow();
    window_.ScreenSaver.DetachOwner();
}

}  // namespace saver
