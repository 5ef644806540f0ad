// The saver's main window SSWindow: it loads the package and the user's settings, runs
// the slideshow over the background with the sound, ends on the user's input, stores the
// settings when it closes, and carries the configuration panel CfgBox.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_source.h"
#include "common/saver_package.h"
#include "saver/logic/deactivation.h"
#include "saver/logic/settings.h"
#include "saver/monitor_screen.h"
#include "saver/package_blocks.h"
#include "saver/picture_ahead.h"
#include "saver/screen_saver.h"
#include "saver/slideshow.h"
#include "ui/background.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/image_control.h"
#include "ui/label.h"
#include "ui/media_player.h"
#include "ui/panel.h"
#include "ui/spin_edit.h"
#include "ui/timer.h"

namespace saver {

class TAboutWindow;

class TSSWindow : public ui::Form {
  public:
    explicit TSSWindow(ui::Application& application);

  private:
    // Deleted at close, played or not. Declared ahead of the player, which therefore lets
    // go of it before it is deleted at the window's end.
    ui::TemporaryFile SoundFile;

  public:
    // Components in creation order, the visible ones stacked from the bottom up. The
    // background and the picture are made once the window exists; in full-screen mode
    // they show the primary monitor, and each further monitor has its own.
    std::optional<ui::Background> Bg;
    std::optional<ui::ImageControl> Picture;
    std::vector<std::unique_ptr<MonitorScreen>> FurtherMonitors;
    ui::Panel CfgBox;
    ui::GroupBox GroupBox2;
    ui::Label Label1;
    ui::SpinEdit edSeconds{kSecondsSetting.minimum, kSecondsSetting.maximum};
    ui::Label Label2;
    ui::CheckBox cbStretch;
    ui::GroupBox GroupBox1;
    ui::CheckBox cbMute;
    ui::CheckBox cbLoop;
    ui::Button Button1;
    ui::Button btnWebsite;
    ui::Button btnClose;
    ui::MediaPlayer MPlay;
    TScreenSaver ScreenSaver{*this};
    ui::Timer Timer;

    // Made after this window; shown from the panel.
    TAboutWindow* AboutWindow = nullptr;

    // The loaded trailer: the package's record merged with the user's settings, filled
    // once by ReadGIF and read by everything after it.
    glimmer::SaverTrailer LoadedTrailer;
    // The directory, the next picture and the interval; started by ReadGIF.
    Slideshow Slides;
    ScreenPoint StartPoint;

    // Loads the package and the settings; ConfigOnly stops after the settings. False
    // when a step failed; a file without the marker also ends the program.
    bool ReadGIF(bool ConfigOnly);
    // Shows a picture of the slideshow, prepared ahead, on the primary monitor.
    void LoadImage(PreparedPicture Prepared);
    // A tick asked for the next pictures, which are still being prepared.
    bool pictureChangeWaiting() const { return changeWaiting_; }

    void ScreenSaverMainSaverActive(ui::Component& Sender);
    void ScreenSaverPreviewActive(ui::Component& Sender);
    void ScreenSaverConfigBoxActive(ui::Component& Sender);
    void TimerTimer();
    void MPlayNotify();
    void FormShow(ui::Component& Sender);
    void FormHide(ui::Component& Sender);
    void FormClose(ui::Component& Sender);
    void DeactivateScrSaver(MSG& Msg, bool& Handled);
    void btnCloseClick(ui::Component& Sender);
    void Button1Click(ui::Component& Sender);
    void btnWebsiteClick(ui::Component& Sender);

  private:
    // Ends the window ahead of the components: hidden (so FormHide lets go of the hook)
    // and destroyed with its child windows while they all still exist, and the host let
    // go of it. The last member, it goes first.
    class WindowEnd {
      public:
        explicit WindowEnd(TSSWindow& window) : window_(window) {}
        ~WindowEnd();
        WindowEnd(const WindowEnd&) = delete;
        WindowEnd& operator=(const WindowEnd&) = delete;

      private:
        TSSWindow& window_;
    };

    // Gives each further monitor its own background and picture within its rectangle.
    void layOutMonitors();
    void startSlideshow(bool preview);
    // Every monitor's background and picture, the primary's first.
    void forEachScreen(const std::function<void(ui::Background&, ui::ImageControl&)>& each);
    void showPicture(ui::ImageControl& control, std::size_t screen, PreparedPicture prepared);
    std::vector<picture::PictureView> screenViews();
    void picturesPrepared();
    void changePictures();
    glimmer::Status loadPackage(bool configOnly);
    std::wstring settingsKey() const;
    glimmer::Status mergeStoredSettings();
    void showSettings();
    glimmer::Status loadBackground(const glimmer::ByteSource& file, const OwnFile& own);
    glimmer::Status startSound(const glimmer::ByteSource& file, const OwnFile& own);
    glimmer::Status storeSettings();

  public:
    // The next pictures, rendered off the window's thread. They end after the window,
    // which thus never waits for a picture being prepared.
    PictureAhead NextPictures;

  private:
    bool changeWaiting_ = false;
    WindowEnd windowEnd_{*this};
};

}  // namespace saver
