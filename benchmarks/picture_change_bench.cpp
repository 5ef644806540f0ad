// Times one picture change for JPEG pictures of 4, 12 and 24 megapixels and of the
// screen's own size: decoding through the picture path and painting the picture control,
// centred, stretched and kept in proportion (shown whole) on a 1024 x 768 screen, kept in
// proportion on a 1920 x 1080 one, and in the 152 x 112 preview. The
// reference is libjpeg-turbo alone decoding the same file whole into an output buffer
// reused from run to run: the decoder's own cost. The ratios are the figures that matter.
// "12 MP/6" is the 12 MP photo stored lying with EXIF orientation 6: shown turned upright.
#include <windows.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "benchmarks/jpeg_reference.h"
#include "tools/media/bytes.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "ui/background.h"
#include "ui/image_control.h"
#include "ui/picture.h"

namespace {

using Clock = std::chrono::steady_clock;
using media::Bytes;

constexpr int kRuns = 8;

// A photo-like picture: smooth gradients with some texture, so the file is of a usual size.
Bytes photoLikeJpeg(int width, int height, int orientation) {
    const auto canvas = media::Canvas::drawn(width, height, [=](int x, int y) {
        return media::Rgb{static_cast<std::uint8_t>(x * 255 / width),
                          static_cast<std::uint8_t>(y * 255 / height),
                          static_cast<std::uint8_t>((x * 7 + y * 13) % 64 + 96)};
    });
    media::Exif exif;
    exif.orientation = static_cast<std::uint16_t>(orientation);
    return media::encode(media::Jpeg{canvas, 85, media::JpegColours::YCbCr, exif});
}

struct Cost {
    double wallMs = 0;
    double cpuMs = 0;
};

// The mean over kRuns after one run that warms the caches. CPU time is read over all
// runs together: the system counts it in coarse steps.
template <typename Step>
Cost meanCost(Step step) {
    step();
    const double cpuStart = bench::threadCpuMs();
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) step();
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {wall / kRuns, (bench::threadCpuMs() - cpuStart) / kRuns};
}

// A picture control of `box` over its background, as the saver stacks them.
struct Screen {
    Screen(int width, int height, picture::PictureMode mode)
        : form(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, width, height, nullptr,
                                 nullptr, nullptr, nullptr)),
          bg(form.get(), RECT{0, 0, width, height}),
          control(form.get(), RECT{0, 0, width, height}),
          shot(width, height) {
        bg.setGradientColors(0x000000, 0xFFFFFF);
        control.setBackdrop(&bg);
        control.setStretch(mode.stretch);
        control.setKeepProportions(mode.keepProportions);
    }

    void change(const std::filesystem::path& path) {
        // A change that fails measures nothing.
        if (!control.setPicture([&] { return ui::Picture::load(path); })) std::abort();
        ::SendMessageW(control.window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shot.dc()),
                       PRF_CLIENT);
        ::GdiFlush();
    }

    ui::OwnedWindow form;
    ui::Background bg;
    ui::ImageControl control;
    ui::Dib shot;
};

}  // namespace

int main() {
    Screen centred(1024, 768, {});
    Screen stretched(1024, 768, {.stretch = true});
    Screen kept(1024, 768, {.keepProportions = true});
    Screen keptWide(1920, 1080, {.keepProportions = true});
    Screen preview(152, 112, {.stretch = true});
    const struct {
        const char* label;
        Screen* screen;
    } modes[] = {{"centred", &centred},
                 {"stretched", &stretched},
                 {"kept", &kept},
                 {"kept 1080p", &keptWide},
                 {"preview", &preview}};

    const struct {
        const char* label;
        int width, height;
        bool largerThanScreen;
        int orientation = 1;
    } sizes[] = {{"0.8 MP", 1024, 768, false},
                 {"4 MP", 2304, 1728, true},
                 {"12 MP", 4000, 3000, true},
                 {"12 MP/6", 4000, 3000, true, 6},
                 {"24 MP", 6000, 4000, true}};

    std::printf("screen 1024 x 768 (kept 1080p: 1920 x 1080), preview 152 x 112; mean of %d "
                "changes\n",
                kRuns);
    std::printf("%-7s %-10s %9s %9s %9s %9s %7s %7s\n", "picture", "shown", "wall ms", "cpu ms",
                "ref wall", "ref cpu", "wall x", "cpu x");
    Bytes reused;
    for (const auto& s : sizes) {
        const auto path = std::filesystem::temp_directory_path() / "SSIMG.jpg";
        media::writeFile(path, photoLikeJpeg(s.width, s.height, s.orientation));
        const Cost reference = meanCost([&] { bench::decodeAlone(path, reused); });
        for (const auto& mode : modes) {
            // A picture no larger than the screen is shown centred only.
            if (!s.largerThanScreen && mode.screen != &centred) continue;
            const Cost ours = meanCost([&] { mode.screen->change(path); });
            std::printf("%-7s %-10s %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f\n", s.label, mode.label,
                        ours.wallMs, ours.cpuMs, reference.wallMs, reference.cpuMs,
                        ours.wallMs / reference.wallMs, ours.cpuMs / reference.cpuMs);
        }
        std::filesystem::remove(path);
    }
    return 0;
}
