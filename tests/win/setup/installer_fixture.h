// What the installer tests share: a scratch directory, installer files composed from a
// saver file, and a current-user registry of their own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "setup/scr_setup.h"
#include "tests/support/recording_system.h"

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes readBytes(const fs::path& path);
void writeBytes(const fs::path& path, const Bytes& bytes);

// A saver file long enough to be copied in several chunks.
Bytes SampleSaver();

// How an installer file is put together; the defaults make a good one.
struct InstallerRecipe {
    Bytes saver = SampleSaver();
    std::string fileName = "Glimmer Demo.scr";
    std::string title = "Glimmer Demo";
    std::optional<std::int32_t> packageSize;  // the true size when not given
    std::string marker = "Glimmerbox";
    bool bare = false;  // the executable image alone
};
void writeInstaller(const fs::path& path, const InstallerRecipe& recipe);

// Redirects HKEY_CURRENT_USER to an empty key of its own while it lives.
class RegistrySandbox {
  public:
    RegistrySandbox();
    ~RegistrySandbox();
    // The value "SCRNSAVE.EXE", or nothing when it (or its key) is missing.
    std::optional<std::wstring> screenSaver() const;
    void setScreenSaver(const std::wstring& value);
    // A string value under "Control Panel\Desktop", such as the screen saver's time-out.
    void setDesktopValue(const std::wstring& name, const std::wstring& value);
    // Every value in the redirected registry: "key\name" to its type and bytes.
    std::map<std::wstring, std::pair<DWORD, Bytes>> values() const;

  private:
    HKEY key_ = nullptr;
};

struct InstallerTest {
    fs::path base;       // scratch directory, removed afterwards
    fs::path windows;    // the Windows directory the seam reports
    fs::path installer;  // the installer file the seam reports as our own
    ui::RecordingSystem system;
    ui::Application application{system, L"Screensaver Setup"};
    RegistrySandbox registry;
    std::unique_ptr<TSCRSetup> form;

    InstallerTest();
    ~InstallerTest();

    // Composes the installer file, then creates and shows the window.
    void start(const InstallerRecipe& recipe);
    // Types `text` into the directory box and presses Install.
    void install(const std::wstring& text);
    // Temporary files left in `directory`.
    std::vector<fs::path> leftovers(const fs::path& directory) const;
};
