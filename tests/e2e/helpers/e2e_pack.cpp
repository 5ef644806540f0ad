// Writes a saver file for the end-to-end scripts: a bare saver followed by a package of
// plain-coloured bitmaps made here, so that a screenshot shows which picture is on.
//
//   e2e_pack BARE OUT TITLE SECONDS START STOP [--stretch] [--keep-proportions]
//            [--padding MB] [--sound HZ] PICTURE...
//   PICTURE is WIDTHxHEIGHT:RRGGBB, a bitmap, or WIDTHxHEIGHT:RRGGBB.gif or .jpg; START
//   and STOP are gradient colours RRGGBB.
//   --padding adds a picture of that many megabytes that is never decoded (ImageExt
//   ".bin"), for packages of a given size.
//   --sound adds a looping ".wav" of a tone of that many hertz, so that packages made
//   with different tones carry sound files of different bytes.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/saver_package.h"
#include "tools/media/colour.h"
#include "tools/media/pictures.h"
#include "tools/media/sound.h"

namespace {

using media::Bytes;

int fail(const std::string& message) {
    std::fprintf(stderr, "e2e_pack: %s\n", message.c_str());
    return 1;
}

// Half a second of the tone at 8 kHz.
Bytes tone(int hertz) {
    media::Wav sound;
    sound.sampleRate = 8000;
    for (int i = 0; i < sound.sampleRate / 2; ++i)
        sound.samples.push_back(static_cast<std::int16_t>(
            8000 * std::sin(2 * 3.14159265358979 * hertz * i / sound.sampleRate)));
    return media::encode(sound);
}

Bytes picture(int width, int height, media::Rgb colour, const std::string& ext) {
    const media::Canvas canvas = media::Canvas::solid(width, height, colour);
    if (ext == ".gif") return media::encode(media::Gif{canvas, {colour, media::Rgb{}}, std::nullopt});
    if (ext == ".jpg") return media::encode(media::Jpeg{canvas});
    return media::encode(media::Bmp{canvas});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 8) return fail("usage: BARE OUT TITLE SECONDS START STOP [options] PICTURE...");
    glimmer::SaverContent content;
    glimmer::SaverTrailer& settings = content.settings;
    settings.Title = argv[3];
    settings.Seconds = std::atoi(argv[4]);
    const auto start = media::parseColour(argv[5]), stop = media::parseColour(argv[6]);
    if (!start || !stop) return fail("bad gradient colour");
    settings.GradientColorStart = media::colorRef(*start);
    settings.GradientColorStop = media::colorRef(*stop);
    settings.Loop = true;
    settings.Description = "End-to-end test saver";
    for (int i = 7; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--stretch") {
            settings.Stretch = true;
        } else if (argument == "--keep-proportions") {
            settings.KeepProportions = true;
        } else if (argument == "--padding" && i + 1 < argc) {
            const std::size_t size = std::strtoull(argv[++i], nullptr, 10) * 1024 * 1024;
            content.pictures.push_back(glimmer::memoryBlock(".bin", Bytes(size, 0x5A)));
        } else if (argument == "--sound" && i + 1 < argc) {
            content.sound = glimmer::memoryBlock(".wav", tone(std::atoi(argv[++i])));
        } else {
            int width = 0, height = 0;
            char rgb[7] = {}, type[5] = {};
            const int fields =
                std::sscanf(argument.c_str(), "%dx%d:%6[0-9A-Fa-f]%4s", &width, &height, rgb, type);
            const std::string ext = fields == 4 ? type : ".bmp";
            if (fields < 3 || (ext != ".bmp" && ext != ".gif" && ext != ".jpg"))
                return fail("bad picture " + argument);
            const auto colour = media::parseColour(rgb);
            if (!colour) return fail("bad picture colour " + argument);
            content.pictures.push_back(
                glimmer::memoryBlock(ext, picture(width, height, *colour, ext)));
        }
    }
    auto image = glimmer::FileSource::open(argv[1]);
    if (!image) return fail(image.error().message());
    auto out = glimmer::FileSink::create(argv[2]);
    if (!out) return fail(out.error().message());
    if (auto written = glimmer::writeSaverFile(**out, **image, content); !written)
        return fail(written.error().message());
    if (auto closed = (*out)->close(); !closed) return fail(closed.error().message());
    return 0;
}
