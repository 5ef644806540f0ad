// Runs the real saver full screen over a show of 12 MP JPEGs, one change a second, and
// reads the saver process's CPU time from outside each time it starts preparing a picture
// (its temporary picture file appears): all that a change costs (reading the picture from
// the package, decoding, scaling, painting, and the idle time up to the next change), per
// change. Nothing looks at the screen meanwhile: under Wine, reading the screen's pixels
// costs the process that owns the window. The reference is libjpeg-turbo alone decoding
// the same files whole into a reused buffer, in this process right before and after each
// run; the ratio is the figure that matters. The system counts CPU time in steps of 10 ms
// or more, so both are means over many changes and decodes, and each mode runs three
// times: the medians are printed.
//
//   saver_change_bench [SAVER.exe]   (default: saver.exe beside this program)
#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks/jpeg_reference.h"
#include "benchmarks/saver_file.h"
#include "common/saver_package.h"
#include "saver/logic/temporary_name.h"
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
    {"kept", [](glimmer::SaverTrailer& s) { s.KeepProportions = true; }},
};

// Photo-like, each of the three pictures with another channel leading.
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
    bench::writeSaverFile(saver, content, out);
    return out;
}

// The CPU time of process `id`, user and kernel, in milliseconds, from the system's list
// of processes: Wine answers GetProcessTimes for another process with the caller's times.
double processCpuMs(DWORD id) {
    std::vector<std::byte> list(std::size_t{1} << 20);
    ULONG needed = 0;
    while (::NtQuerySystemInformation(SystemProcessInformation, list.data(),
                                      static_cast<ULONG>(list.size()), &needed) != 0) {
        if (needed <= list.size()) throw std::runtime_error("cannot list the processes");
        list.resize(needed + 65536);
    }
    for (std::size_t at = 0;;) {
        const auto* process = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + at);
        if (reinterpret_cast<std::uintptr_t>(process->UniqueProcessId) == id)
            return static_cast<double>(process->UserTime.QuadPart + process->KernelTime.QuadPart) /
                   1e4;
        if (process->NextEntryOffset == 0) throw std::runtime_error("the saver has ended");
        at += process->NextEntryOffset;
    }
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each time a file named `name` is made in `folder`, until `enough` were seen or `limit`
// has passed: `seen` is called.
void watchFileMade(const fs::path& folder, const std::wstring& name, std::size_t enough,
                   std::chrono::seconds limit, const std::function<void()>& seen) {
    const ui::OwnedFile directory(::CreateFileW(
        folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
    const ui::OwnedHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!directory || !event) throw std::runtime_error("cannot watch the temporary folder");
    alignas(DWORD) std::byte records[16384];
    const auto start = Clock::now();
    for (std::size_t count = 0; count < enough && Clock::now() - start < limit;) {
        OVERLAPPED overlapped{};
        overlapped.hEvent = event.get();
        ::ResetEvent(event.get());
        if (!::ReadDirectoryChangesW(directory.get(), records, sizeof records, FALSE,
                                     FILE_NOTIFY_CHANGE_FILE_NAME, nullptr, &overlapped, nullptr))
            throw std::runtime_error("cannot watch the temporary folder");
        DWORD bytes = 0;
        if (::WaitForSingleObject(event.get(), 2000) != WAIT_OBJECT_0 ||
            !::GetOverlappedResult(directory.get(), &overlapped, &bytes, FALSE)) {
            ::CancelIo(directory.get());
            continue;
        }
        for (DWORD at = 0; bytes > 0;) {
            const auto* record = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(records + at);
            const std::wstring_view file(record->FileName, record->FileNameLength / sizeof(WCHAR));
            if (record->Action == FILE_ACTION_ADDED && file == name) {
                seen();
                ++count;
            }
            if (record->NextEntryOffset == 0) break;
            at += record->NextEntryOffset;
        }
    }
}

// The saver's mean CPU per change over kChanges changes, after the first two (the start
// and the first preparation ahead); 0 when too few were seen.
double cpuPerChange(const fs::path& package) {
    std::wstring commandLine = L"\"" + package.wstring() + L"\" /s";
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION created{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &created))
        throw std::runtime_error("the saver could not be started");
    const ui::OwnedHandle process(created.hProcess);
    const ui::OwnedHandle thread(created.hThread);
    std::vector<double> atChange;
    // Started once the watch is set up, so that no preparation is missed.
    std::thread watch([&] {
        watchFileMade(fs::temp_directory_path(),
                      saver::temporaryFileName(L"SSIMG", created.dwProcessId, L".jpg"),
                      kChanges + 3, std::chrono::seconds(10 + 3 * kChanges),
                      [&] { atChange.push_back(processCpuMs(created.dwProcessId)); });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::ResumeThread(thread.get());
    watch.join();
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
            char name[32];
            std::snprintf(name, sizeof name, "saver_change_%d.jpg", leading);
            pictures.push_back(fs::temp_directory_path() / name);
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
