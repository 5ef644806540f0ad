// Times composing a tiled background picture on a 3840 x 2160 screen, as the saver does at
// its start, and in Studio's 360 x 203 preview of that screen, and prints how much memory
// composing takes beyond the composed bitmap itself. Small pictures are the hard case:
// a 1 x 1 picture is 8.3 million tiles. The reference is writing the same bitmap's pixels
// with one colour, measured in the same run: composing cannot be cheaper than that.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "ui/background.h"
#include "ui/handles.h"
#include "ui/picture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr picture::Size kScreen{3840, 2160};
constexpr picture::Size kPreview{360, 203};

// The best of kRuns: the machine is shared, the least disturbed run tells the cost.
double bestMs(const std::function<void()>& step) {
    double best = 1e300;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        step();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

double peakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{sizeof(counters)};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// A picture of `side` x `side` pixels of several colours, half transparent where asked.
ui::Picture texture(int side, bool transparent) {
    ui::Dib raster(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint32_t grey = static_cast<std::uint32_t>((x * 37 + y * 91) % 200);
            raster.row(y)[x] =
                transparent ? 0x80000000u | (grey / 2) * 0x010101u : 0xFF000000u | grey * 0x010101u;
        }
    }
    raster.setOpaque(!transparent);
    return ui::Picture(std::move(raster));
}

struct Screen {
    explicit Screen(picture::Size size)
        : parent(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, size.width, size.height,
                                   nullptr, nullptr, nullptr, nullptr)),
          bg(parent.get(), RECT{0, 0, size.width, size.height}) {}
    ui::OwnedWindow parent;
    ui::Background bg;
};

}  // namespace

int main() {
    Screen screen(kScreen);
    screen.bg.setGradientColors(0x203040, 0x406080);  // the composed bitmap exists from here
    ui::Dib plain(kScreen.width, kScreen.height);
    if (!screen.bg.composed() || !plain) {
        std::printf("no memory for a bitmap of the screen\n");
        return 1;
    }
    const double fillMs = bestMs([&] { std::ranges::fill(plain.pixels(), 0xFF336699u); });
    std::printf("reference: one colour into the %dx%d bitmap: %.2f ms\n", kScreen.width,
                kScreen.height, fillMs);

    // The smallest picture first, while the peak still tells its cost alone.
    const double before = peakMegabytes();
    const ui::Picture one = texture(1, false);
    if (!screen.bg.setTexture(one)) return 1;
    std::printf("memory beyond the composed bitmap, 1x1 tiles: %.1f MB\n",
                peakMegabytes() - before);

    Screen preview(kPreview);
    preview.bg.setLayout(kScreen);
    std::printf("%-28s %10s %8s\n", "picture", "ms", "ratio");
    for (const bool transparent : {false, true}) {
        for (const int side : {1, 8, 64}) {
            const ui::Picture picture = texture(side, transparent);
            for (Screen* shown : {&screen, &preview}) {
                const double ms = bestMs([&] { (void)shown->bg.setTexture(picture); });
                char label[64];
                std::snprintf(label, sizeof label, "%dx%d%s, %s", side, side,
                              transparent ? " transparent" : "",
                              shown == &screen ? "screen" : "preview");
                std::printf("%-28s %10.2f %8.2f\n", label, ms, ms / fillMs);
            }
        }
    }
    return 0;
}
