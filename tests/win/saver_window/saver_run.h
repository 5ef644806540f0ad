// One run of the saver's main window in this process: a package written by the test
// stands in for the saver's own file, the command line and the temporary folder come
// through the recording system, and the settings go to the real registry.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/saver_package.h"
#include "saver/about_window.h"
#include "saver/ss_window.h"
#include "tests/support/recording_system.h"

namespace fixtures {

// A package's settings as most tests want them; each test changes what it checks.
glimmer::SaverTrailer packageSettings(const std::string& title);

// Writes a saver file: a small stand-in executable image and the package.
std::filesystem::path writeSaverFile(const std::string& name, const glimmer::SaverContent& content);
// A file without a package: the bare executable.
std::filesystem::path writeBareExecutable(const std::string& name);

// The settings key of a title, emptied when made and when let go of.
class SettingsKey {
  public:
    explicit SettingsKey(const std::string& title);
    ~SettingsKey();
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    void writeInteger(const wchar_t* name, std::uint32_t value) const;
    void writeString(const wchar_t* name, const wchar_t* value) const;
    bool exists() const;
    // The REG_DWORD values in the order Seconds, Stretch, Loop, Mute; -1 for a missing one.
    std::vector<long long> storedSettings() const;

  private:
    std::wstring path_;
};

struct SaverRun {
    ui::RecordingSystem system;
    std::unique_ptr<ui::Application> application;
    std::unique_ptr<saver::TSSWindow> window;
    std::unique_ptr<saver::TAboutWindow> about;

    // Makes the main window with `arguments` after the program's name, then the About
    // window, as the program body does.
    SaverRun(const std::filesystem::path& executable, const std::wstring& arguments);
    ~SaverRun();
    SaverRun(const SaverRun&) = delete;
    SaverRun& operator=(const SaverRun&) = delete;

    // Shows the main window as the message loop does and handles what is waiting.
    void show();
    // Posts a key press to the control with the focus and handles it.
    void press(WPARAM key);
    // The temporary folder the run uses (owned by the run, emptied when it ends).
    std::filesystem::path temporaryFolder() const { return temporary_; }

  private:
    std::filesystem::path temporary_;
};

}  // namespace fixtures
