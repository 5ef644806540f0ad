// Runs the real saver full screen with generated packages and prints for each the time
// from the start to the first picture on the screen and the saver's peak working set
// after a few picture changes. Two packages of one 1600 x 1200 JPEG, 10 MB and 500 MB of
// it: no part of the package but the picture on show is held in memory. Two of 1 MP and
// of 24 MP pictures: a picture is decoded only as large as the screen shows it. The
// peaks of each pair should agree within a few MB. On several monitors each shows a picture
// of its own: the peak then grows by at most one picture's bitmap for each further monitor.
//
//   saver_memory_bench [SAVER.exe]   (default: saver.exe beside this program)
//   scripts/dual-run.sh build/win64/bin/saver_memory_bench.exe   (on two monitors)
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "benchmarks/saver_file.h"
#include "common/saver_package.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "ui/handles.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr char kTitle[] = "Memory Benchmark";

// Red with some texture, so the file has a usual size and the probe knows it on screen.
media::Rgb reddish(int x, int y) {
    return {static_cast<std::uint8_t>(230 + (x * 7 + y * 13) % 25),
            static_cast<std::uint8_t>((x * 5 + y * 3) % 40),
            static_cast<std::uint8_t>((x * 11 + y * 7) % 40)};
}

bool isReddish(COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90; }

// A saver file whose pictures are copies of one JPEG, `megabytes` of them together.
fs::path writePackage(const fs::path& saver, const fs::path& picture, std::uint64_t megabytes) {
    const fs::path out = fs::temp_directory_path() / "saver_memory.scr";
    glimmer::SaverContent content;
    content.settings.Title = kTitle;
    content.settings.Seconds = 1;
    content.settings.GradientColorStop = RGB(255, 255, 255);
    const std::uint64_t target = megabytes * 1024 * 1024;
    for (std::uint64_t total = 0; total < target; total += fs::file_size(picture)) {
        auto block = glimmer::fileBlock(".jpg", picture);
        if (!block) throw std::runtime_error(block.error().message());
        content.pictures.push_back(std::move(block.value()));
    }
    bench::writeSaverFile(saver, content, out);
    return out;
}

COLORREF screenCentre() {
    ui::WindowDC screen(nullptr);
    return ::GetPixel(screen.get(), ::GetSystemMetrics(SM_CXSCREEN) / 2,
                      ::GetSystemMetrics(SM_CYSCREEN) / 2);
}

void run(const fs::path& package, const std::string& label) {
    std::wstring commandLine = L"\"" + package.wstring() + L"\" /s";
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION created{};
    const auto start = Clock::now();
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &created)) {
        std::printf("%s: the saver could not be started\n", label.c_str());
        return;
    }
    const ui::OwnedHandle process(created.hProcess);
    const ui::OwnedHandle thread(created.hThread);
    double firstPicture = -1;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        if (isReddish(screenCentre())) {
            firstPicture = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A few picture changes, one a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    PROCESS_MEMORY_COUNTERS counters{sizeof(counters)};
    const bool measured = ::GetProcessMemoryInfo(process.get(), &counters, sizeof(counters));
    ::TerminateProcess(process.get(), 0);
    ::WaitForSingleObject(process.get(), 5000);
    std::printf(
        "%-32s (%4.0f MB file): first picture after %5.0f ms, peak working set %6.1f MB\n",
        label.c_str(), static_cast<double>(fs::file_size(package)) / (1024 * 1024), firstPicture,
        measured ? static_cast<double>(counters.PeakWorkingSetSize) / (1024 * 1024) : -1.0);
}

// Writes one JPEG of `width` x `height` and runs the saver with packages of `megabytes`
// of its copies.
void runWith(const fs::path& saver, int width, int height,
             std::initializer_list<std::uint64_t> megabytes) {
    const fs::path picture = fs::temp_directory_path() / "saver_memory.jpg";
    const media::Jpeg jpeg{media::Canvas::drawn(width, height, reddish), 92};
    if (!media::writeFile(picture, media::encode(jpeg)))
        throw std::runtime_error("cannot write " + picture.string());
    const double pictureMb = static_cast<double>(fs::file_size(picture)) / (1024 * 1024);
    for (const std::uint64_t mb : megabytes) {
        const fs::path package = writePackage(saver, picture, mb);
        char label[64];
        std::snprintf(label, sizeof label, "%d x %d JPEG of %.2f MB, %llu MB", width, height,
                      pictureMb, static_cast<unsigned long long>(mb));
        run(package, label);
        fs::remove(package);
    }
    fs::remove(picture);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const fs::path self(argv[0]);
        const fs::path saver = argc > 1 ? fs::path(argv[1]) : self.parent_path() / "saver.exe";
        runWith(saver, 1600, 1200, {10, 500});
        runWith(saver, 1152, 864, {20});
        runWith(saver, 6000, 4000, {20});
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Glimmerbox\\Memory Benchmark");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "saver_memory_bench: %s\n", failure.what());
        return 1;
    }
}
