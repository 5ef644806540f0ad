// glimmer-demo-assets OUTDIR: draws the project's own demo pictures (one of each of
// four picture types), a camera-sized photo, a phone photo stored on its side, a tileable
// background and a short chime.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "tools/media/sound.h"

namespace {

using media::Canvas;
using media::Rgb;

constexpr int kWidth = 800, kHeight = 600;
constexpr Rgb kWhite{255, 255, 255};

Canvas sunrise() {
    Canvas c(kWidth, kHeight);
    // Later shapes cover earlier ones: sky, sun, ground, then the number.
    c.verticalGradient({40, 30, 110}, {250, 150, 60});
    // Eight discs from radius 160 down to 20, largest first so that each smaller one stays
    // visible. The mix runs from 0 at the rim to 1 - 20 / 160 = 0.875 at the centre.
    for (int r = 160; r > 0; r -= 20)
        c.disc(400, 470, r, media::mix({255, 120, 40}, {255, 240, 150}, 1.0 - r / 160.0));
    // Starts at the sun's centre line, hiding its lower half, and reaches the bottom edge: 470 +
    // 130 = 600.
    c.rect(0, 470, kWidth, 130, {30, 40, 70});
    c.number(1, 40, 40, 14, kWhite);
    return c;
}

Canvas waves() {
    Canvas c = Canvas::drawn(kWidth, kHeight, [](int x, int y) {
        // Shifts the sine from -1..1 to 0..1; the factor on the next line rises from 0.4 at the
        // top to almost 1 at the bottom, so the waves grow brighter downwards.
        const double wave = std::sin(x / 60.0 + y / 25.0) * 0.5 + 0.5;
        return media::mix({10, 40, 120}, {90, 200, 230}, wave * (0.4 + 0.6 * y / kHeight));
    });
    c.number(2, 40, 40, 14, kWhite);
    return c;
}

Canvas rings() {
    Canvas c = Canvas::drawn(kWidth, kHeight, [](int x, int y) {
        // Every channel is a multiple of 51, so each colour is in the web palette the GIF is
        // encoded with.
        const Rgb colours[] = {{255, 51, 51}, {255, 153, 0},  {255, 255, 51},
                               {51, 204, 51}, {51, 153, 255}, {153, 51, 204}};
        const double d = std::hypot(x - kWidth / 2.0, y - kHeight / 2.0);
        // Rings are 40 pixels wide and the six colours repeat every 240. A corner is 500 pixels
        // from the centre: 500 / 40 = 12, and 12 % 6 is the first colour again.
        return colours[static_cast<int>(d / 40) % 6];
    });
    c.number(3, 40, 40, 14, {0, 0, 0});
    return c;
}

// A landscape of a camera's 4000 x 3000 pixels in a white frame, so that a screenshot
// shows whether all of it is on screen.
Canvas photo() {
    constexpr int kPhotoWidth = 4000, kPhotoHeight = 3000, kFrame = 24;
    Canvas c(kPhotoWidth, kPhotoHeight);
    c.verticalGradient({60, 120, 200}, {210, 230, 245});
    c.disc(2900, 900, 300, {255, 240, 190});
    c.rect(0, 2100, kPhotoWidth, 900, {60, 110, 50});
    c.rect(0, 0, kPhotoWidth, kFrame, kWhite);
    c.rect(0, kPhotoHeight - kFrame, kPhotoWidth, kFrame, kWhite);
    c.rect(0, 0, kFrame, kPhotoHeight, kWhite);
    c.rect(kPhotoWidth - kFrame, 0, kFrame, kPhotoHeight, kWhite);
    c.number(5, 160, 160, 70, kWhite);
    return c;
}

// A five-pointed star with soft edges, on transparency.
Canvas star() {
    Canvas c(48, 48);
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, outer = c.width() * 0.48;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Measured from the pixel's centre, which keeps the star symmetrical in an even-sized
            // picture.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // The quarter turn puts angle 0 straight up, so one point of the star faces upwards.
            const double angle = std::atan2(dy, dx) + std::numbers::pi / 2;
            // Spoke is 1 at a point and 0 midway between two. The angle term goes down to -1.25,
            // and adding 10 keeps fmod's argument positive without changing the fraction.
            const double spoke =
                std::fabs(std::fmod(angle * 5 / (2 * std::numbers::pi) + 10, 1.0) - 0.5) * 2;
            const double radius = outer * (0.45 + 0.55 * spoke);
            // The distance inside the edge, capped at one pixel, becomes the alpha: half a pixel
            // inside gives 127.
            const double inside = std::clamp(radius - std::hypot(dx, dy), 0.0, 1.0);
            c.set(x, y, media::mix({255, 200, 0}, {255, 250, 180}, std::hypot(dx, dy) / outer));
            c.setAlpha(x, y, static_cast<std::uint8_t>(inside * 255));
        }
    return c;
}

// A phone photo taken upright, 3000 x 4000: a tower against the evening sky, the number
// 5 in the top left corner, the ground at the bottom.
Canvas tower() {
    Canvas c(3000, 4000);
    c.verticalGradient({20, 40, 120}, {250, 170, 90});
    c.disc(2200, 1100, 260, {255, 235, 170});
    c.rect(1350, 900, 300, 2700, {60, 50, 70});
    c.rect(1250, 800, 500, 140, {90, 70, 90});
    c.rect(0, 3600, 3000, 400, {30, 50, 30});
    c.number(5, 200, 200, 60, kWhite);
    return c;
}

// The photo as the phone stores it: lying on its side, its top row on the right, to be
// turned a quarter clockwise to be seen (EXIF orientation 6).
Canvas storedLying(const Canvas& upright) {
    const int height = upright.width();
    return Canvas::drawn(upright.height(), height,
                         [&](int x, int y) { return upright.at(height - 1 - y, x); });
}

// 64x64 diagonal stripes whose period divides 64, so the tile repeats seamlessly.
Canvas background() {
    return Canvas::drawn(64, 64, [](int x, int y) {
        const double t = std::sin((x + y) * 2 * std::numbers::pi / 32) * 0.5 + 0.5;
        return media::mix({20, 24, 40}, {40, 48, 76}, t);
    });
}

// The 216 web colours: a 6x6x6 cube.
std::vector<Rgb> webColours() {
    // The index is 36 * red + 6 * green + blue with levels 0 to 5: entry 37 is levels 1, 0, 1, or
    // {51, 0, 51}.
    std::vector<Rgb> colours;
    for (int i = 0; i < 216; ++i)
        colours.push_back({static_cast<std::uint8_t>(i / 36 * 51),
                           static_cast<std::uint8_t>(i / 6 % 6 * 51),
                           static_cast<std::uint8_t>(i % 6 * 51)});
    return colours;
}

// C5, E5, G5, C6 as decaying bell-like tones, 16-bit mono at 22050 Hz.
media::Wav chime() {
    constexpr int kRate = 22050;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    media::Wav sound{kRate, 16, {}};
    // Each note lasts 22050 * 3 / 10 = 6615 samples, 0.3 seconds, and restarts t, so it is struck
    // afresh.
    for (double frequency : notes)
        for (int i = 0; i < kRate * 3 / 10; ++i) {
            const double t = double(i) / kRate;
            // The fundamental plus a weaker octave stays below 1.3, and 1.3 * 12000 = 15600 fits
            // 16 bits.
            const double tone = std::sin(2 * std::numbers::pi * frequency * t) +
                                0.3 * std::sin(4 * std::numbers::pi * frequency * t);
            sound.samples.push_back(static_cast<std::int16_t>(tone * std::exp(-t * 8) * 12000));
        }
    return sound;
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
    const bool ok =
        media::writeFile(dir / "01-sunrise.bmp", media::encode(media::Bmp{sunrise()})) &&
        media::writeFile(dir / "02-waves.jpg", media::encode(media::Jpeg{waves(), 88})) &&
        media::writeFile(dir / "03-rings.gif", media::encode(media::Gif{rings(), webColours()})) &&
        media::writeFile(dir / "04-star.ico", media::encode(media::Ico{star()})) &&
        media::writeFile(dir / "photo-4000x3000.jpg", media::encode(media::Jpeg{photo(), 88})) &&
        media::writeFile(
            dir / "photo-upright.jpg",
            media::encode(media::Jpeg{storedLying(tower()), 85, media::JpegColours::YCbCr,
                                      media::Exif{.orientation = 6}})) &&
        media::writeFile(dir / "background.bmp", media::encode(media::Bmp{background()})) &&
        media::writeFile(dir / "chime.wav", media::encode(chime()));
    if (!ok) {
        std::fprintf(stderr, "glimmer-demo-assets: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
