/*
 * Builds the test files in memory by drawing a small canvas and encoding it with the media tools.
 * Most picture makers share one two-colour canvas, so the same expected pixels serve several
 * formats. Writing to disk is a separate last step.
 */
#include "picture_fixtures.h"

#include <stdexcept>

#include "tools/media/colour.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "tools/media/sound.h"

namespace fixtures {
namespace {

constexpr media::Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kBlack{};

media::Canvas halves() {
    return media::Canvas::drawn(kWidth, kHeight,
                                [](int x, int) { return x < kWidth / 2 ? kRed : kBlue; });
}

}  // namespace

Bytes bitmapFile() { return media::encode(media::Bmp{halves()}); }

Bytes solidBitmap(int width, int height, std::uint32_t colour) {
    return media::encode(
        media::Bmp{media::Canvas::solid(width, height, media::fromColorRef(colour))});
}

Bytes iconFile() {
    constexpr int kSide = 16;
    media::Canvas icon(kSide, kSide);
    icon.rect(0, 0, kSide, kSide / 2, kRed);
    for (int y = kSide / 2; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) icon.setAlpha(x, y, 0);
    return media::encode(media::Ico{icon});
}

Bytes placeableMetafile() { return media::encode(media::Wmf{halves()}); }

Bytes enhancedMetafile() { return media::encode(media::Emf{halves()}); }

Bytes jpegFile() { return media::encode(media::Jpeg{halves(), 95}); }

Bytes gifFile() {
    media::Canvas canvas = halves();
    for (int x = 0; x < kWidth; ++x) canvas.setAlpha(x, kHeight - 1, 0);
    // Green is the palette entry given up to transparency: no pixel of the canvas is drawn in it,
    // so no visible colour is lost.
    return media::encode(media::Gif{canvas, {kRed, kBlue, kGreen, kBlack}, 2});
}

// 800 samples at 8000 a second make the 0.1 s.
Bytes shortWave() { return media::encode(media::Wav{8000, 8, std::vector<std::int16_t>(800, 0)}); }

std::filesystem::path writeTemp(const std::string& name, const Bytes& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    // Throwing here reports a fixture that could not be written as such, and not later as a
    // picture that fails to load.
    if (!media::writeFile(path, bytes))
        throw std::runtime_error("cannot write fixture " + path.string());
    return path;
}

}  // namespace fixtures
