// Benchmark: copying the saver file out of an installer package against a plain copy
// of a file of the same size on the same disk.
//   setup_copy_bench DIRECTORY [MEGABYTES]
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/package_marker.h"
#include "common/setup_package.h"
#include "setup/package_check.h"
#include "setup/saver_installation.h"

namespace fs = std::filesystem;

namespace {

// An installer gets 4096 bytes in front of the payload and the trailer and package marker behind
// it; a plain file is the payload alone. The payload is written in whole chunks of 1 MiB, so
// `size` must be a multiple of that for the file to have exactly that length.
void writeFileOf(const fs::path& path, std::uint64_t size, bool asInstaller) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<char> chunk(1 << 20);
    for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31 + 7);
    if (asInstaller) out.write(chunk.data(), 4096);  // stands for the executable image
    for (std::uint64_t done = 0; done < size; done += chunk.size())
        out.write(chunk.data(), chunk.size());
    if (!asInstaller) return;
    // The stored size counts the payload and the tail, but not the 4096 bytes before them.
    glimmer::SetupTrailer trailer{static_cast<std::int32_t>(size + glimmer::kSetupTailSize),
                                  "bench.scr", "Bench"};
    auto bytes = glimmer::encodeSetupTrailer(trailer);
    out.write(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const auto marker = glimmer::packageMarkerBytes();
    out.write(reinterpret_cast<const char*>(marker.data()), marker.size());
}

template <typename Step>
double secondsOf(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: setup_copy_bench DIRECTORY [MEGABYTES]\n");
        return 2;
    }
    const fs::path directory = fs::absolute(argv[1]);
    // The shift turns megabytes into bytes: the default 500 becomes 524,288,000, a whole number of
    // the writer's chunks.
    const std::uint64_t size = (argc > 2 ? std::stoull(argv[2]) : 500) << 20;
    fs::create_directories(directory / "target");
    const fs::path installer = directory / "bench-setup.exe", plain = directory / "plain.scr";
    writeFileOf(installer, size, true);
    writeFileOf(plain, size, false);

    // Read once before the rounds, so the time for finding and checking the header is not part of
    // the install figure.
    const auto header = setup::readOwnPackage(installer.wstring());
    if (!header) {
        std::fprintf(stderr, "%s\n", header.error().message().c_str());
        return 1;
    }
    // Both start above any real time, and the best of three rounds is kept, which drops rounds
    // slowed by other disk work.
    double install = 1e9, copy = 1e9;
    for (int round = 0; round < 3; ++round) {
        install =
            std::min(install, secondsOf([&] {
                         (void)setup::installSaverFile(installer.wstring(), *header,
                                                       (directory / "target").wstring() + L"\\");
                     }));
        // FALSE lets each round overwrite the copy of the round before; with TRUE the later rounds
        // would fail at once and their tiny times would win the minimum.
        copy = std::min(copy, secondsOf([&] {
                            ::CopyFileW(plain.c_str(), (directory / "target" / "copy.scr").c_str(),
                                        FALSE);
                        }));
    }
    // The percentage is relative speed: a copy of 2.0 s against an install of 2.5 s prints 80%,
    // and more than 100% means the install was faster.
    std::printf(
        "%llu MB: install %.3f s, plain copy %.3f s, install runs at %.0f%% of a plain copy\n",
        static_cast<unsigned long long>(size >> 20), install, copy, 100.0 * copy / install);
    fs::remove_all(directory);
    return 0;
}
