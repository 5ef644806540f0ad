// One run of the saver's main window in this process: a package written by the test
// stands in for the saver's own file, the command line and the temporary folder come
// through the recording system, and the settings go to the real registry.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/saver_package.h"
#include "saver/saver_program.h"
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
    // The REG_DWORD values in the order Seconds, Stretch, Loop, Mute, KeepProportions; -1
    // for a missing one.
    std::vector<long long> storedSettings() const;

  private:
    std::wstring path_;
};

// A folder emptied when made and removed when let go of.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::filesystem::path path);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The program's windows made as the program body makes them, with `arguments` after the
// program's name, on the given monitors (primary first) or the real ones.
struct SaverRun {
    SaverRun(const std::filesystem::path& executable, const std::wstring& arguments,
             std::vector<picture::Rect> monitors = {});

    // Declared in the order they are made, so they go in reverse: the windows first, the
    // temporary folder last.
    ScratchFolder temporary;
    ui::RecordingSystem system;
    ui::Application application{system, saver::kBuiltInTitle};
    // Reset to end the windows before the run.
    std::optional<saver::SaverProgram> program{std::in_place, application};

    saver::TSSWindow& window() { return program->SSWindow; }
    const saver::TSSWindow& window() const { return program->SSWindow; }
    saver::TAboutWindow& about() { return program->AboutWindow; }

    // Shows the main window as the message loop does and handles what is waiting.
    void show();
    // Handles messages until the pictures a tick asked for are on screen (or the background
    // alone, when none could be shown) and the ones after them are prepared: pictures are
    // prepared off the window's thread.
    void waitForPicture();
    // A tick of the picture timer, and what it shows.
    void tick();
    // Posts a key press to the control with the focus and handles it.
    void press(WPARAM key);
    // The temporary folder the run uses (owned by the run, emptied when it ends).
    const std::filesystem::path& temporaryFolder() const { return temporary.path(); }
};

// Monitor `index` of the window's screens, the primary's 0.
const ui::ShowScreen& screenOf(const saver::TSSWindow& window, std::size_t index = 0);

// What a window shows at a point of its client area, as it paints itself.
COLORREF pixelOf(HWND window, int x, int y);

}  // namespace fixtures
