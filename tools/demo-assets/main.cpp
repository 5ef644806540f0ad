// glimmer-demo-assets OUTDIR: draws the project's own demo pictures (one of each of
// four picture types), a tileable background and a short chime.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "tools/demo-assets/canvas.h"
#include "tools/demo-assets/writers.h"

namespace {

using demo::Canvas;
using demo::Rgb;

constexpr int kWidth = 800, kHeight = 600;
constexpr Rgb kWhite{255, 255, 255};

Canvas sunrise() {
    Canvas c(kWidth, kHeight);
    c.verticalGradient({40, 30, 110}, {250, 150, 60});
    for (int r = 160; r > 0; r -= 20)
        c.disc(400, 470, r, demo::mix({255, 120, 40}, {255, 240, 150}, 1.0 - r / 160.0));
    c.rect(0, 470, kWidth, 130, {30, 40, 70});
    c.number(1, 40, 40, 14, kWhite);
    return c;
}

Canvas waves() {
    Canvas c(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double wave = std::sin(x / 60.0 + y / 25.0) * 0.5 + 0.5;
            c.set(x, y, demo::mix({10, 40, 120}, {90, 200, 230}, wave * (0.4 + 0.6 * y / kHeight)));
        }
    c.number(2, 40, 40, 14, kWhite);
    return c;
}

Canvas rings() {
    Canvas c(kWidth, kHeight);
    const Rgb colours[] = {{255, 51, 51}, {255, 153, 0},  {255, 255, 51},
                           {51, 204, 51}, {51, 153, 255}, {153, 51, 204}};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double d = std::hypot(x - kWidth / 2.0, y - kHeight / 2.0);
            c.set(x, y, colours[static_cast<int>(d / 40) % 6]);
        }
    c.number(3, 40, 40, 14, {0, 0, 0});
    return c;
}

// A five-pointed star with soft edges, on transparency.
void star(Canvas& c, std::vector<std::uint8_t>& alpha) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, outer = c.width() * 0.48;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double angle = std::atan2(dy, dx) + std::numbers::pi / 2;
            const double spoke =
                std::fabs(std::fmod(angle * 5 / (2 * std::numbers::pi) + 10, 1.0) - 0.5) * 2;
            const double radius = outer * (0.45 + 0.55 * spoke);
            const double inside = std::clamp(radius - std::hypot(dx, dy), 0.0, 1.0);
            c.set(x, y, demo::mix({255, 200, 0}, {255, 250, 180}, std::hypot(dx, dy) / outer));
            alpha[static_cast<std::size_t>(y * c.width() + x)] =
                static_cast<std::uint8_t>(inside * 255);
        }
}

// 64x64 diagonal stripes whose period divides 64, so the tile repeats seamlessly.
Canvas background() {
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double t = std::sin((x + y) * 2 * std::numbers::pi / 32) * 0.5 + 0.5;
            c.set(x, y, demo::mix({20, 24, 40}, {40, 48, 76}, t));
        }
    return c;
}

// C5, E5, G5, C6 as decaying bell-like tones, 16-bit mono at 22050 Hz.
std::vector<std::int16_t> chime() {
    constexpr int kRate = 22050;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    std::vector<std::int16_t> samples;
    for (double frequency : notes)
        for (int i = 0; i < kRate * 3 / 10; ++i) {
            const double t = double(i) / kRate;
            const double tone = std::sin(2 * std::numbers::pi * frequency * t) +
                                0.3 * std::sin(4 * std::numbers::pi * frequency * t);
            samples.push_back(static_cast<std::int16_t>(tone * std::exp(-t * 8) * 12000));
        }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimmer-demo-assets OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    Canvas icon(48, 48);
    std::vector<std::uint8_t> alpha(48 * 48);
    star(icon, alpha);
    const bool ok = demo::writeBmp24(dir / "01-sunrise.bmp", sunrise()) &&
                    demo::writeJpeg(dir / "02-waves.jpg", waves(), 88) &&
                    demo::writeGif(dir / "03-rings.gif", rings()) &&
                    demo::writeIco(dir / "04-star.ico", icon, alpha) &&
                    demo::writeBmp24(dir / "background.bmp", background()) &&
                    demo::writeWav(dir / "chime.wav", chime(), 22050);
    if (!ok) {
        std::fprintf(stderr, "glimmer-demo-assets: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
