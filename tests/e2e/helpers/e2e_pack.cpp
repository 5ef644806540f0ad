// Writes a saver file for the end-to-end scripts: a bare saver followed by a package of
// plain-coloured bitmaps made here, so that a screenshot shows which picture is on.
//
//   e2e_pack BARE OUT TITLE SECONDS START STOP [--stretch] [--padding MB] PICTURE...
//   PICTURE is WIDTHxHEIGHT:RRGGBB; START and STOP are gradient colours RRGGBB.
//   --padding adds a picture of that many megabytes that is never decoded (ImageExt
//   ".bin"), for packages of a given size.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/saver_package.h"
#include "tools/media/colour.h"
#include "tools/media/pictures.h"

namespace {

using media::Bytes;

int fail(const std::string& message) {
    std::fprintf(stderr, "e2e_pack: %s\n", message.c_str());
    return 1;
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
        } else if (argument == "--padding" && i + 1 < argc) {
            const std::size_t size = std::strtoull(argv[++i], nullptr, 10) * 1024 * 1024;
            content.pictures.push_back(glimmer::memoryBlock(".bin", Bytes(size, 0x5A)));
        } else {
            int width = 0, height = 0;
            char rgb[7] = {};
            if (std::sscanf(argument.c_str(), "%dx%d:%6s", &width, &height, rgb) != 3)
                return fail("bad picture " + argument);
            const auto colour = media::parseColour(rgb);
            if (!colour) return fail("bad picture colour " + argument);
            const media::Bmp bitmap{media::Canvas::solid(width, height, *colour)};
            content.pictures.push_back(glimmer::memoryBlock(".bmp", media::encode(bitmap)));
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
