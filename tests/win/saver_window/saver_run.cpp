/*
 * Writes saver files to the temporary folder and runs the saver's window on them inside the test
 * process, with a recording system in place of the real one. A test first clears the stored
 * settings through SettingsKey, then writes a file, builds a SaverRun on its path and drives it
 * with show, waitForPicture, tick and press. These work by processing the thread's messages, so
 * they belong on the thread that owns the windows. What the window shows is read back as single
 * pixels, and what it stored is read from the registry.
 */
#include "tests/win/saver_window/saver_run.h"

#include <gtest/gtest.h>

#include "saver/logic/settings.h"
#include "ui/dib.h"
#include "ui/text.h"

namespace fixtures {
namespace {

// The MZ signature of Windows executables followed by filler, with no valid headers. It can carry
// a saver's content but cannot be started.
std::vector<std::uint8_t> standInImage() {
    std::vector<std::uint8_t> image(4096, 0x90);
    image[0] = 'M';
    image[1] = 'Z';
    return image;
}

// The path depends on the name alone, so files needed at the same time must have different names.
std::filesystem::path testPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("glimmer_window_" + name);
}

ui::RecordingSystem systemFor(const std::filesystem::path& executable,
                              const std::wstring& arguments, const std::filesystem::path& temporary,
                              std::vector<picture::Rect> monitors) {
    ui::RecordingSystem system;
    system.monitorLayout = std::move(monitors);
    system.executable = executable.wstring();
    // The path is quoted because a temporary folder's path may contain spaces, which would
    // otherwise split it into several arguments.
    system.commandLineText = L"\"" + executable.wstring() + L"\" " + arguments;
    // The path ends in a backslash, as the one from GetTempPathW does.
    system.temporary = temporary.wstring() + L"\\";
    return system;
}

}  // namespace

// Tests rely on these values: the 7 in the edit box, the gradient from black to white, and
// pictures that are not stretched. The title also picks the registry key, so it has to match the
// SettingsKey of the test.
glimmer::SaverTrailer packageSettings(const std::string& title) {
    glimmer::SaverTrailer settings;
    settings.Seconds = 7;
    settings.Stretch = false;
    settings.Loop = true;
    settings.Mute = false;
    settings.GradientColorStart = RGB(0, 0, 0);
    settings.GradientColorStop = RGB(255, 255, 255);
    settings.Title = title;
    settings.Description = "First line\r\nSecond line";
    settings.WebsiteUrl = "https://author.example/";
    return settings;
}

std::filesystem::path writeSaverFile(const std::string& name,
                                     const glimmer::SaverContent& content) {
    const std::filesystem::path path = testPath(name + ".scr");
    auto sink = glimmer::FileSink::create(path);
    EXPECT_TRUE(sink.ok());
    const std::vector<std::uint8_t> image = standInImage();
    const glimmer::MemorySource source(image);
    EXPECT_TRUE(glimmer::writeSaverFile(**sink, source, content).ok());
    // Closing explicitly lets a late write error show, and completes the file before a run opens
    // it.
    EXPECT_TRUE((*sink)->close().ok());
    return path;
}

std::filesystem::path writeBareExecutable(const std::string& name) {
    const std::filesystem::path path = testPath(name + ".exe");
    auto sink = glimmer::FileSink::create(path);
    const std::vector<std::uint8_t> image = standInImage();
    EXPECT_TRUE((*sink)->write(image).ok());
    EXPECT_TRUE((*sink)->close().ok());
    return path;
}

// The first character of the key path is dropped, which leaves a path relative to
// HKEY_CURRENT_USER. The deletion's result is ignored, since usually there is no such key yet.
SettingsKey::SettingsKey(const std::string& title)
    : path_(ui::widenAnsi(saver::settingsKeyPath(title)).substr(1)) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
}

SettingsKey::~SettingsKey() { ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str()); }

void SettingsKey::writeInteger(const wchar_t* name, std::uint32_t value) const {
    const DWORD data = value;
    ::RegSetKeyValueW(HKEY_CURRENT_USER, path_.c_str(), name, REG_DWORD, &data, sizeof(data));
}

// The size is in bytes and includes the closing null: "12" takes (2 + 1) * 2 = 6.
void SettingsKey::writeString(const wchar_t* name, const wchar_t* value) const {
    ::RegSetKeyValueW(HKEY_CURRENT_USER, path_.c_str(), name, REG_SZ, value,
                      static_cast<DWORD>((std::wcslen(value) + 1) * sizeof(wchar_t)));
}

bool SettingsKey::exists() const {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

// One value per entry of saver::kSettings, in that order. A missing value or one of another type
// gives -1, which no stored number can be mistaken for: a DWORD of 0xFFFFFFFF comes back as
// 4294967295.
std::vector<long long> SettingsKey::storedSettings() const {
    std::vector<long long> values;
    for (const saver::Setting& setting : saver::kSettings) {
        DWORD data = 0, size = sizeof(data), type = 0;
        const bool read = ::RegGetValueW(HKEY_CURRENT_USER, path_.c_str(),
                                         ui::widenAnsi(setting.valueName).c_str(), RRF_RT_ANY,
                                         &type, &data, &size) == ERROR_SUCCESS &&
                          type == REG_DWORD;
        values.push_back(read ? static_cast<long long>(data) : -1);
    }
    return values;
}

ScratchFolder::ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

// The error code overload keeps a file that cannot be deleted from throwing out of the destructor.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The member temporary must be declared before system, whose initialiser reads its path. The
// folder's name is fixed, so two runs alive at once would share it.
SaverRun::SaverRun(const std::filesystem::path& executable, const std::wstring& arguments,
                   std::vector<picture::Rect> monitors)
    : temporary(std::filesystem::temp_directory_path() / "glimmer_window_temp"),
      system(systemFor(executable, arguments, temporary.path(), std::move(monitors))) {}

void SaverRun::show() {
    window().show();
    application.processMessages();
}

void SaverRun::waitForPicture() {
    // Far beyond any test picture's preparation; only a fault waits this long.
    const ULONGLONG deadline = ::GetTickCount64() + 20000;
    // The state is fetched anew at each check, because it changes as messages are processed.
    const auto settled = [this] {
        const saver::TSSWindow::State state = window().state();
        return !state.pictureChangeWaiting && !state.picturesPreparing;
    };
    // Messages come first, as they move the preparation forward. The wait ends at the next message
    // or after 100 ms, so the deadline is checked even when no message arrives.
    for (application.processMessages(); !settled(); application.processMessages()) {
        ASSERT_LT(::GetTickCount64(), deadline) << "the picture never came";
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
}

// Calls the timer's handler directly, so a test need not wait out the seconds between pictures.
void SaverRun::tick() {
    window().TimerTimer();
    waitForPicture();
}

// The key is posted, not sent, so that it passes through the message loop, where keys such as Tab
// and Esc are handled. Some window of this thread must have the focus, or the key reaches no
// control.
void SaverRun::press(WPARAM key) {
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 0);
    application.processMessages();
}

// An index beyond the last screen throws std::out_of_range instead of reading past the end.
const ui::ShowScreen& screenOf(const saver::TSSWindow& window, std::size_t index) {
    return *window.state().screens.at(index);
}

// The window draws itself into a bitmap in memory, so it may be hidden or covered. The point must
// lie within the client area, as it is not checked.
COLORREF pixelOf(HWND window, int x, int y) {
    const picture::Size size = ui::clientSize(window);
    ui::Dib canvas(size.width, size.height);
    ::SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    const std::uint32_t pixel = canvas.row(y)[x];
    // The bitmap keeps red in the high byte and COLORREF in the low one, so the bytes are swapped:
    // 0x00FF0000 in the bitmap is RGB(255, 0, 0).
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace fixtures
