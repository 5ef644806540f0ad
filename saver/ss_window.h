// The saver's main window SSWindow: it loads the package and the user's settings, runs
// the slideshow over the background with the sound, ends on the user's input, stores the
// settings when it closes, and carries the configuration panel CfgBox.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/saver_package.h"
#include "saver/loaded_package.h"
#include "saver/logic/deactivation.h"
#include "saver/logic/settings.h"
#include "ui/show_screen.h"
#include "saver/picture_ahead.h"
#include "saver/screen_saver.h"
#include "saver/slideshow.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/group_box.h"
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
    // Every monitor's background and picture, the primary's first. Made once the window
    // exists, filling it; in full-screen mode each monitor has its own.
    std::vector<std::unique_ptr<ui::ShowScreen>> screens_;

  public:
    // The configuration panel's controls and the player, in creation order.
    ui::Panel CfgBox;
    ui::GroupBox GroupBox2;
    ui::Label Label1;
    ui::SpinEdit edSeconds{kSecondsSetting.minimum, kSecondsSetting.maximum};
    ui::Label Label2;
    ui::CheckBox cbStretch;
    ui::CheckBox cbKeepProportions;
    ui::GroupBox GroupBox1;
    ui::CheckBox cbMute;
    ui::CheckBox cbLoop;
    ui::Button Button1;
    ui::Button btnWebsite;
    ui::Button btnClose;
    ui::MediaPlayer MPlay;

    // What a run shows of itself to those who watch it from outside.
    struct State {
        bool timerEnabled;
        std::uint32_t timerInterval;
        std::size_t pictureCount;
        int nextPicture;
        // A tick asked for the next pictures, which are still being prepared.
        bool pictureChangeWaiting;
        bool picturesPreparing;
        ScreenPoint startPoint;
        // Every monitor's screen, the primary's first.
        std::vector<const ui::ShowScreen*> screens;
    };
    State state() const;

    // The package's record merged with the user's settings, filled by ReadGIF and read by
    // everything after it; the About window holds on to it from the start.
    const glimmer::SaverTrailer& loadedTrailer() const { return LoadedTrailer; }
    // Made after this window; shown from the panel.
    void setAboutWindow(TAboutWindow& about) { AboutWindow = &about; }

    // Loads the package and the settings; ConfigOnly stops after the settings. False
    // when a step failed; a file without the marker also ends the program.
    bool ReadGIF(bool ConfigOnly);
    // Shows a picture of the slideshow, prepared ahead, on the primary monitor.
    void LoadImage(PreparedPicture Prepared);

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

    glimmer::Status adopt(LoadedPackage& loaded, bool configOnly);
    void startSound(LoadedSound sound);
    // Gives each further monitor its own background and picture within its rectangle.
    void layOutMonitors();
    void startSlideshow(bool preview);
    void showPicture(ui::ShowScreen& screen, std::size_t index, PreparedPicture prepared);
    std::vector<picture::PictureView> screenViews() const;
    void picturesPrepared();
    void changePictures();

    TScreenSaver ScreenSaver{*this};
    ui::Timer Timer;
    TAboutWindow* AboutWindow = nullptr;
    glimmer::SaverTrailer LoadedTrailer;
    // The directory, the next picture and the interval; started by ReadGIF.
    Slideshow Slides;
    ScreenPoint StartPoint;
    // The next pictures, rendered off the window's thread. They end after the window,
    // which thus never waits for a picture being prepared.
    PictureAhead NextPictures;
    bool changeWaiting_ = false;
    WindowEnd windowEnd_{*this};
};

}  // namespace saver
