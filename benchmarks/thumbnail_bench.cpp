// Thumbnails of many 12 MP photos, as Studio makes them when they are added: the time to
// the first screenful (11 rows of the list at 96 dpi) and to the last, against
// libjpeg-turbo decoding each file at 1/8 on one thread divided by the cores; and the
// growth of the working set while they are made, against the thumbnails' own bytes.
// The photos are copies of one generated JPEG, so generating them stays quick.
//
//   thumbnail_bench [COUNT]   (default 120)
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "picture/jpeg_reader.h"
#include "picture/thumbnail_plan.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "studio/shown_picture.h"
#include "ui/picture_decoders.h"
#include "ui/thumbnail_maker.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kScreenful = 11;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::size_t workingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    return counters.WorkingSetSize;
}

// libjpeg-turbo alone: the file read, then decoded whole at 1/8.
void decodeAtAnEighth(const fs::path& file) {
    auto bytes = ui::readPictureFile(file);
    if (!bytes) std::abort();
    auto reader = picture::JpegReader::open(*bytes);
    if (!reader) std::abort();
    const picture::Size size = reader->size();
    const picture::DecodePlan plan{1, {0, 0, size.width, size.height},
                                   picture::scaledSize(size, 1)};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(plan.output.width) *
                                      plan.output.height);
    if (!reader->decodePart(plan, pixels, plan.output.width)) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 120;
    const fs::path folder = fs::temp_directory_path() / "thumbnail_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        const auto photo = media::Canvas::drawn(4000, 3000, [](int x, int y) {
            return media::Rgb{static_cast<std::uint8_t>((x * 7 + y * 3) % 256),
                              static_cast<std::uint8_t>((x / 16 + y / 9) % 256),
                              static_cast<std::uint8_t>((x ^ y) % 256)};
        });
        const auto bytes = media::encode(media::Jpeg{photo});
        for (int i = 0; i < count; ++i)
            if (!media::writeFile(folder / ("photo" + std::to_string(i) + ".jpg"), bytes)) return 1;
        std::printf("%d photos of 4000 x 3000, %zu bytes each\n", count, bytes.size());
    }
    std::vector<fs::path> files;
    for (int i = 0; i < count; ++i) files.push_back(folder / ("photo" + std::to_string(i) + ".jpg"));

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto referenceStart = Clock::now();
    for (const auto& file : files) decodeAtAnEighth(file);
    const double reference = secondsSince(referenceStart) / cores;

    const picture::Size box = picture::thumbnailBox(96);
    const std::size_t before = workingSet();
    std::size_t peak = before;
    int made = 0;
    double firstScreenful = 0;
    ui::ThumbnailMaker maker(studio::makeThumbnail);
    std::vector<ui::Dib> kept;
    maker.OnReady = [&](const fs::path&, picture::Size, ui::Dib thumbnail) {
        if (!thumbnail) std::abort();
        kept.push_back(std::move(thumbnail));
        ++made;
    };
    const auto start = Clock::now();
    for (const auto& file : files) maker.request(file, box);
    while (made < count) {
        MSG message;
        if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT) == WAIT_OBJECT_0)
            while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        peak = std::max(peak, workingSet());
        if (firstScreenful == 0 && made >= std::min(count, kScreenful)) firstScreenful = secondsSince(start);
    }
    const double all = secondsSince(start);

    std::printf("first screenful (%d): %.3f s (goal 1 s)\n", kScreenful, firstScreenful);
    std::printf("all %d: %.3f s; 1/8 decode alone / %u cores: %.3f s; ratio %.2f (goal 1.2)\n",
                count, all, cores, reference, all / reference);
    std::printf("working set grew by %.1f MB (from %.1f MB); the thumbnails hold %.1f MB\n",
                (peak - before) / 1048576.0, before / 1048576.0,
                count * static_cast<double>(box.width) * box.height * 4 / 1048576.0);
    kept.clear();
    fs::remove_all(folder);
    return 0;
}
