/*
 * Makes small pictures in memory, encodes them and pairs each file's bytes with the outcome
 * expected of it. A one-colour plate goes through a media encoder; for a damaged case its bytes
 * are then shortened, altered or given a false size. The helpers that build a case fill in only
 * the fields its outcome needs, and the HEIF flag is laid over a finished case. The two tables at
 * the end are what callers see, and their file names must stay distinct across both, since the
 * writing program puts them all into one folder.
 */
#include "tests/inputs/input_cases.h"

#include <algorithm>

#include "tools/media/photos/photos.h"
#include "tools/media/pictures.h"

namespace glimmer::testing {
namespace {

using media::Bytes;
using media::Canvas;
using media::Rgb;

// Red is the colour looked for at the centre. Blue is only a second palette entry or a later
// animation frame, so taking the wrong frame shows there.
constexpr Rgb kRed{220, 30, 30};
constexpr Rgb kBlue{30, 30, 220};

// A picture of one colour, with a transparent hole in the middle where `hole`.
Canvas plate(Rgb colour, bool hole = false, int width = 64, int height = 48) {
    // The hole is 8 x 8 pixels: for 64 x 48 it covers x 28 to 35 and y 20 to 27, which includes
    // the centre pixel (32, 24). A plate with a hole must be at least 8 pixels each way, or the
    // loops leave the canvas.
    Canvas canvas = Canvas::solid(width, height, colour);
    if (hole)
        for (int y = height / 2 - 4; y < height / 2 + 4; ++y)
            for (int x = width / 2 - 4; x < width / 2 + 4; ++x) canvas.setAlpha(x, y, 0);
    return canvas;
}

Bytes cut(Bytes bytes, std::size_t keep) {
    // Without the minimum, a `keep` beyond the end would make resize append zero bytes instead of
    // leaving the file whole.
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

// Every byte from `from` on turned over: the data is there, but wrong.
Bytes spoiled(Bytes bytes, std::size_t from) {
    // XOR with a non-zero value changes each byte it touches, and the length stays. From offset 40
    // on, a PNG keeps its 8-byte signature and 25-byte header chunk, so the fault lies in what
    // follows them.
    for (std::size_t i = from; i < bytes.size(); ++i) bytes[i] ^= 0x5A;
    return bytes;
}

// A PNG whose header claims another size, its check sum made right again.
Bytes claiming(Bytes png, std::uint32_t width, std::uint32_t height) {
    // PNG numbers are big-endian: 8000 is written as 00 00 1F 40. The width sits at 16, after the
    // signature (8), chunk length (4) and chunk type (4), with the height right behind it. `png`
    // must hold at least 33 bytes.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    put32(16, width);
    put32(20, height);
    std::uint32_t crc = 0xFFFFFFFF;  // over the chunk type and data: bytes 12 to 28
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= png[i];
        // `0u - (crc & 1)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only when a one is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    // The inverted sum goes right behind the 13 data bytes. With a stale sum the file could be
    // refused for that, and the claimed size would go untested.
    put32(29, ~crc);
    return png;
}

// Packs 0xRRGGBB, the form of `centreRgb`: kRed (220, 30, 30) becomes 0xDC1E1E.
std::uint32_t rgbOf(Rgb c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

InputCase kept(std::string file, Bytes bytes, std::string ext) {
    InputCase c{std::move(file), std::move(bytes)};
    c.storedExt = std::move(ext);
    c.kept = true;
    return c;
}

// A converted picture is stored as JPEG whatever came in. `centre` is nullopt where the case says
// nothing about the colour.
InputCase converted(std::string file, Bytes bytes, std::optional<std::uint32_t> centre) {
    InputCase c{std::move(file), std::move(bytes)};
    c.storedExt = ".jpg";
    c.centreRgb = centre;
    return c;
}

// The non-empty `fault` is what makes accepted() false, so an empty one would turn the case into
// an accepted one.
InputCase refused(std::string file, Bytes bytes, std::string fault) {
    InputCase c{std::move(file), std::move(bytes)};
    c.fault = std::move(fault);
    return c;
}

InputCase needsHeif(InputCase c) {
    c.heif = true;
    return c;
}

Bytes jpeg() { return media::encode(media::Jpeg{plate(kRed)}); }
Bytes png() { return media::encode(media::Png{plate(kRed)}); }
Bytes webp() { return media::encode(media::Webp{plate(kRed)}); }
Bytes heic() { return media::encode(media::Heic{plate(kRed)}); }

}  // namespace

std::vector<InputCase> recognisedInputs() {
    // `gradient` is kInputGradientStart as a number; the two must change together, as the cut-out
    // cases expect it at their transparent centre.
    const std::uint32_t red = rgbOf(kRed), gradient = 0x204060;
    using media::PngColours;
    return {
        kept("photo.png", jpeg(), ".jpg"),  // JPEG bytes under a PNG's name
        kept("photo.JPEG", jpeg(), ".jpeg"),
        kept("bitmap.jpg", media::encode(media::Bmp{plate(kRed)}), ".bmp"),
        kept("no-extension", media::encode(media::Gif{plate(kRed), {kRed, kBlue}, {}}), ".gif"),
        kept("icon.ico", media::encode(media::Ico{plate(kRed, false, 32, 32)}), ".ico"),
        kept("drawing.emf", media::encode(media::Emf{plate(kRed)}), ".emf"),
        kept("drawing.wmf", media::encode(media::Wmf{plate(kRed)}), ".wmf"),
        converted("graphic.png", png(), red),
        converted("grey16.png",
                  media::encode(media::Png{plate(kRed), PngColours::Grey, true}), std::nullopt),
        converted("cut-out.png", media::encode(media::Png{plate(kRed, true), PngColours::RgbAlpha}),
                  gradient),
        converted("web.webp", webp(), red),
        converted("cut-out.webp", media::encode(media::Webp{plate(kRed, true), true}), gradient),
        // Of an animation, the first frame.
        converted("moving.gif", media::encode(media::Webp{plate(kRed), true, 90, {plate(kBlue)}}),
                  red),
        needsHeif(converted("phone.heic", heic(), red)),
        needsHeif(converted("phone-renamed.jpg", heic(), red)),
        needsHeif(
            converted("cut-out.heif", media::encode(media::Heic{plate(kRed, true)}), gradient)),
    };
}

// Each fault is a fragment of the expected message. Cutting a PNG to 33 bytes leaves just
// signature and header; cutting 20 off its end takes the 12-byte end chunk and 8 bytes before it.
// The false sizes carry a correct check sum, so the size itself is refused: 8000 x 8000 against
// the file's length, 20000 x 10 although it is only 200,000 pixels.
std::vector<InputCase> damagedInputs() {
    const Bytes text = {'h', 'e', 'l', 'l', 'o', '\n'};
    return {
        refused("notes.jpg", text, "not a picture of an accepted kind"),
        refused("zip.png", {'P', 'K', 3, 4, 20, 0, 0, 0}, "not a picture of an accepted kind"),
        refused("cut.png", cut(png(), png().size() - 20), "PNG: damaged or unsupported"),
        refused("header-only.png", cut(png(), 33), "PNG: damaged or unsupported"),
        refused("spoiled.png", spoiled(png(), 40), "PNG: damaged or unsupported"),
        refused("claims-more.png", claiming(png(), 8000, 8000),
                "8000 x 8000 pixels cannot be in a file of"),
        refused("too-wide.png", claiming(png(), 20000, 10), "PNG: damaged or unsupported"),
        refused("cut.webp", cut(webp(), webp().size() / 2), "WebP: damaged or unsupported"),
        refused("spoiled.webp", spoiled(webp(), 40), "WebP: damaged or unsupported"),
        needsHeif(refused("cut.heic", cut(heic(), heic().size() / 2), "HEIC/HEIF: damaged")),
        needsHeif(refused("spoiled.heic", spoiled(heic(), 40), "HEIC/HEIF: damaged")),
        refused("cut.jpg", cut(jpeg(), 40), "JPEG: header"),
        refused("cut.bmp", cut(media::encode(media::Bmp{plate(kRed)}), 100), "bitmap"),
        refused("cut.gif", cut(media::encode(media::Gif{plate(kRed), {kRed, kBlue}, {}}), 20),
                "gif"),
    };
}

}  // namespace glimmer::testing
