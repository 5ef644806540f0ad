// Runs the real slideshow window full screen in this process, over packages of JPEG
// pictures, and prints:
// - the time from the timer's tick to the new picture painted on screen, with the picture
//   prepared ahead as usual, and next to it a tick whose picture is not prepared yet (its
//   decode then falls into the change), for 12 MP pictures and for pictures of the
//   screen's size (what a picture decoded at the size shown costs on screen), painted on
//   every monitor (scripts/dual-run.sh runs it on two);
// - the CPU the show uses while idle: a 30-second show with Seconds 10, counted from the
//   end of each preparation to the next tick, beyond the changes themselves.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/saver_package.h"
#include "saver/logic/settings.h"
#include "saver/saver_program.h"
#include "tools/media/pictures.h"
#include "ui/text.h"
#include "ui/timer.h"
#include "ui/win32_system.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr char kTitle[] = "Picture Ahead Benchmark";

// The real system, but for the saver's own file and command line: the package stands in.
class PackageSystem final : public ui::Win32System {
  public:
    explicit PackageSystem(fs::path package) : package_(std::move(package)) {}

    std::wstring commandLine() override { return L"\"" + package_.wstring() + L"\" /s"; }
    std::wstring executablePath() override { return package_.wstring(); }

  private:
    fs::path package_;
};

struct PictureSize {
    const char* label;
    int width, height;
};
constexpr PictureSize k12Mp{"12 MP", 4000, 3000};
constexpr PictureSize kScreenSize{"1024x768", 1024, 768};

// A photo-like JPEG: gradients with texture, so the file has a usual size.
media::Bytes photo(PictureSize size, int tint) {
    const auto canvas = media::Canvas::drawn(size.width, size.height, [=](int x, int y) {
        return media::Rgb{static_cast<std::uint8_t>(x * 255 / size.width),
                          static_cast<std::uint8_t>(y * 255 / size.height),
                          static_cast<std::uint8_t>((x * 7 + y * 13 + tint) % 64 + 96)};
    });
    return media::encode(media::Jpeg{canvas, 85});
}

fs::path writePackage(PictureSize size, std::int32_t seconds) {
    glimmer::SaverContent content;
    content.settings.Title = kTitle;
    content.settings.Seconds = seconds;
    content.settings.GradientColorStop = RGB(255, 255, 255);
    for (int tint : {0, 21, 42})
        content.pictures.push_back(glimmer::memoryBlock(".jpg", photo(size, tint)));
    const fs::path out = fs::temp_directory_path() / "picture_ahead_bench.scr";
    const std::vector<std::uint8_t> standInImage(4096, 0);
    const glimmer::MemorySource image(standInImage);
    auto sink = glimmer::FileSink::create(out);
    if (!sink) throw std::runtime_error(sink.error().message());
    if (auto written = glimmer::writeSaverFile(**sink, image, content); !written)
        throw std::runtime_error(written.error().message());
    if (auto closed = (*sink)->close(); !closed) throw std::runtime_error(closed.error().message());
    return out;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The CPU time of this process, user and kernel, in milliseconds.
double processCpuMs() {
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ms = [](FILETIME t) {
        return static_cast<double>(std::uint64_t{t.dwHighDateTime} << 32 | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

// One run of the saver's windows over the package, as the program body makes them.
struct Run {
    explicit Run(const fs::path& package) : system(package) {}

    saver::TSSWindow& window() { return program.SSWindow; }
    // Handles messages until the asked-for picture is on screen and the next one prepared.
    void settle() {
        for (auto state = window().state(); state.pictureChangeWaiting || state.picturesPreparing;
             state = window().state())
            application.handleNextMessage();
    }
    // Paints what the change left to paint on every monitor, as the message loop would next.
    void paint() {
        for (const ui::ShowScreen* screen : window().state().screens)
            ::UpdateWindow(screen->Picture.window());
        ::GdiFlush();
    }

    PackageSystem system;
    ui::Application application{system, saver::kBuiltInTitle};
    saver::SaverProgram program{application};
};

void printLatency(const PictureSize& size, const char* label, std::vector<double> times) {
    std::ranges::sort(times);
    std::printf("%-9s %-36s median %7.1f ms   worst %7.1f ms   (%zu changes)\n", size.label, label,
                times[times.size() / 2], times.back(), times.size());
}

void measureLatency(PictureSize size) {
    Run run(writePackage(size, 0));  // Seconds 0: no timer, the ticks are ours
    run.window().show();
    std::vector<double> ahead, change, atTheTick;
    for (int round = 0; round < 6; ++round) {
        run.settle();
        const auto tick = Clock::now();
        run.window().TimerTimer();
        change.push_back(msSince(tick));
        run.paint();
        ahead.push_back(msSince(tick));
        // The next tick comes while its picture is still being prepared.
        const auto early = Clock::now();
        run.window().TimerTimer();
        while (run.window().state().pictureChangeWaiting) run.application.handleNextMessage();
        run.paint();
        atTheTick.push_back(msSince(early));
    }
    printLatency(size, "tick to picture, prepared ahead:", ahead);
    printLatency(size, "  of which the change before paint:", change);
    printLatency(size, "tick to picture, decoded then:", atTheTick);
}

void measureIdle() {
    constexpr std::uint32_t kShowMs = 30000;
    Run run(writePackage(k12Mp, 10));
    saver::TSSWindow& window = run.window();
    // Idle runs from the end of each preparation to the next tick or the show's end.
    struct Mark {
        Clock::time_point time;
        double cpu;
    };
    std::vector<Mark> idleFrom, idleTo;
    int changes = 0;
    ui::Timer end;
    end.setInterval(kShowMs);
    end.OnTimer = [&] {
        idleTo.push_back({Clock::now(), processCpuMs()});
        run.application.terminate();
    };
    end.setEnabled(true);
    // One message at a time, watched from outside: a tick starts a preparation, whose end
    // leaves the show idle until the next tick. The moment a message arrives counts as the
    // tick's; the wait before it takes no CPU.
    const auto runShow = [&] {
        bool preparing = window.state().picturesPreparing;
        while (!run.application.terminated()) {
            ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            const Mark arrived{Clock::now(), processCpuMs()};
            if (!run.application.handleNextMessage()) break;
            const saver::TSSWindow::State state = window.state();
            if (!preparing && state.picturesPreparing) {
                idleTo.push_back(arrived);
                ++changes;
            } else if (preparing && !state.picturesPreparing && !state.pictureChangeWaiting) {
                idleFrom.push_back({Clock::now(), processCpuMs()});
            }
            preparing = state.picturesPreparing;
        }
    };
    const double cpuAtStart = processCpuMs();
    runShow();
    const double cpuOfShow = processCpuMs() - cpuAtStart;

    double idleMs = 0, idleCpuMs = 0;
    for (std::size_t i = 0; i < std::min(idleFrom.size(), idleTo.size()); ++i) {
        idleMs +=
            std::chrono::duration<double, std::milli>(idleTo[i].time - idleFrom[i].time).count();
        idleCpuMs += idleTo[i].cpu - idleFrom[i].cpu;
    }
    std::printf("show of %u s, Seconds 10: %d changes, %.0f ms CPU in all\n", kShowMs / 1000,
                changes, cpuOfShow);
    std::printf("idle between changes: %.0f ms CPU over %.1f s = %.2f %% of one core\n", idleCpuMs,
                idleMs / 1000, idleMs > 0 ? 100 * idleCpuMs / idleMs : 0.0);
}

}  // namespace

int main() {
    try {
        std::printf("%d monitor(s)\n", ::GetSystemMetrics(SM_CMONITORS));
        for (const PictureSize& size : {k12Mp, kScreenSize}) measureLatency(size);
        measureIdle();
    } catch (const std::exception& failure) {
        std::printf("failed: %s\n", failure.what());
        return 1;
    }
    ::RegDeleteTreeW(HKEY_CURRENT_USER,
                     ui::widenAnsi(saver::settingsKeyPath(kTitle)).substr(1).c_str());
    std::filesystem::remove(fs::temp_directory_path() / "picture_ahead_bench.scr");
    return 0;
}
