// Runs the real saver full screen over a show of 12 MP JPEGs, one change a second, and
// reads the saver process's CPU time from outside at each change it sees on the screen:
// all that a change costs (reading the picture from the package, decoding, scaling,
// painting, and the idle time up to the next change), per change. The reference is
// libjpeg-turbo alone decoding the same files whole into a reused buffer, in this process
// right before and after each run; the ratio is the figure that matters. The system counts
// CPU time in steps of 10 ms or more, so both are means over many changes and decodes,
// and each mode runs three times: the medians are printed.
//
//   saver_change_bench [SAVER.exe]   (default: saver.exe beside this program)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks/jpeg_reference.h"
#include "common/saver_package.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "ui/handles.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr char kTitle[] = "Change Benchmark";
constexpr int kWidth = 4000, kHeight = 3000;
constexpr int kChanges = 12;
constexpr int kRuns = 3;

// How the saver shows its pictures; each mode is one row.
struct Mode {
    const char* label;
    std::function<void(glimmer::SaverTrailer&)> apply;
};
const Mode kModes[] = {
    {"centred", [](glimmer::SaverTrailer& s) { s.Stretch = false; }},
    {"stretched", [](glimmer::SaverTrailer& s) { s.Stretch = true; }},
};

// Photo-like, with one channel leading, so that a change shows at any point of the screen.
media::Bytes tintedPhoto(int leading) {
    const auto canvas = media::Canvas::drawn(kWidth, kHeight, [=](int x, int y) {
        std::uint8_t channels[3];
        for (int c = 0; c < 3; ++c) {
            const int texture = (x * (7 + c) + y * (13 - c)) % 48;
            const int shade = c == leading ? 170 + x * 40 / kWidth : y * 60 / kHeight;
            channels[c] = static_cast<std::uint8_t>(shade + texture);
        }
        return media::Rgb{channels[0], channels[1], channels[2]};
    });
    return media::encode(media::Jpeg{canvas, 90});
}

int leadingChannel(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r > g + 60 && r > b + 60) return 0;
    if (g > r + 60 && g > b + 60) return 1;
    if (b > r + 60 && b > g + 60) return 2;
    return -1;
}

fs::path writePackage(const fs::path& saver, const std::vector<fs::path>& pictures,
                      const Mode& mode) {
    const fs::path out = fs::temp_directory_path() / "saver_change.scr";
    glimmer::SaverContent content;
    content.settings.Title = kTitle;
    content.settings.Seconds = 1;
    mode.apply(content.settings);
    for (const fs::path& picture : pictures) {
        auto block = glimmer::fileBlock(".jpg", picture);
        if (!block) throw std::runtime_error(block.error().message());
        content.pictures.push_back(std::move(block.value()));
    }
    auto image = glimmer::FileSource::open(saver);
    auto sink = glimmer::FileSink::create(out);
    if (!image || !sink) throw std::runtime_error("cannot open the saver or the package");
    if (auto written = glimmer::writeSaverFile(**sink, **image, content); !written)
        throw std::runtime_error(written.error().message());
    if (auto closed = (*sink)->close(); !closed) throw std::runtime_error(closed.error().message());
    return out;
}

double processCpuMs(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetProcessTimes(process, &created, &exited, &kernel, &user);
    const auto ms = [](FILETIME t) {
        return static_cast<double>(std::uint64_t{t.dwHighDateTime} << 32 | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

COLORREF screenCentre() {
    ui::WindowDC screen(nullptr);
    return ::GetPixel(screen.get(), ::GetSystemMetrics(SM_CXSCREEN) / 2,
                      ::GetSystemMetrics(SM_CYSCREEN) / 2);
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// The saver's mean CPU per change over kChanges changes seen on the screen, after the
// first two (the start and the first preparation ahead); 0 when too few were seen.
double cpuPerChange(const fs::path& package) {
    std::wstring commandLine = L"\"" + package.wstring() + L"\" /s";
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION created{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &created))
        throw std::runtime_error("the saver could not be started");
    const ui::OwnedHandle process(created.hProcess);
    const ui::OwnedHandle thread(created.hThread);
    std::vector<double> atChange;
    const auto start = Clock::now();
    for (int shown = -1; atChange.size() < kChanges + 3 &&
                         Clock::now() - start < std::chrono::seconds(10 + 3 * kChanges);) {
        const int now = leadingChannel(screenCentre());
        if (now >= 0 && now != shown) {
            atChange.push_back(processCpuMs(process.get()));
            shown = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::TerminateProcess(process.get(), 0);
    ::WaitForSingleObject(process.get(), 5000);
    if (atChange.size() < kChanges + 3) return 0;
    return (atChange.back() - atChange[2]) / kChanges;
}

// libjpeg-turbo's mean CPU for one whole decode of each picture, four times over.
double referenceCost(const std::vector<fs::path>& pictures) {
    media::Bytes reused;
    bench::decodeAlone(pictures.front(), reused);  // the buffer made, the caches warm
    const double start = bench::threadCpuMs();
    for (int run = 0; run < 4; ++run)
        for (const fs::path& picture : pictures) bench::decodeAlone(picture, reused);
    return (bench::threadCpuMs() - start) / (4.0 * static_cast<double>(pictures.size()));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const fs::path self(argv[0]);
        const fs::path saver = argc > 1 ? fs::path(argv[1]) : self.parent_path() / "saver.exe";
        std::vector<fs::path> pictures;
        for (int leading = 0; leading < 3; ++leading) {
            pictures.push_back(fs::temp_directory_path() /
                               ("saver_change_" + std::to_string(leading) + ".jpg"));
            if (!media::writeFile(pictures.back(), tintedPhoto(leading)))
                throw std::runtime_error("cannot write " + pictures.back().string());
        }
        std::printf(
            "%d x %d JPEGs, one change a second; saver CPU per change, mean of %d, "
            "median of %d runs\n",
            kWidth, kHeight, kChanges, kRuns);
        std::printf("%-12s %12s %12s %8s\n", "shown", "saver ms", "ref ms", "ratio");
        for (const Mode& mode : kModes) {
            const fs::path package = writePackage(saver, pictures, mode);
            std::vector<double> ours, references, ratios;
            for (int run = 0; run < kRuns; ++run) {
                const double before = referenceCost(pictures);
                const double cost = cpuPerChange(package);
                const double reference = (before + referenceCost(pictures)) / 2;
                if (cost <= 0) continue;
                ours.push_back(cost);
                references.push_back(reference);
                ratios.push_back(cost / reference);
            }
            fs::remove(package);
            if (ratios.empty()) {
                std::printf("%-12s too few changes seen on the screen\n", mode.label);
                continue;
            }
            std::printf("%-12s %12.1f %12.1f %8.2f\n", mode.label, median(ours), median(references),
                        median(ratios));
        }
        for (const fs::path& picture : pictures) fs::remove(picture);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Glimmerbox\\Change Benchmark");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "saver_change_bench: %s\n", failure.what());
        return 1;
    }
}
