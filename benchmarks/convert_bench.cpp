// Converting photos on the way into a saver, natively (build it in a tree without
// sanitizers, e.g. the release one). Prints:
// - a 12 MP PNG converted to JPEG by the authoring pipeline (read, recognise, decode,
//   encode, write to the spool) against libspng decoding the same file from memory plus
//   libjpeg-turbo encoding the same pixels, both into buffers reused from run to run:
//   the libraries' own cost; best of five each, and the ratio;
// - peak memory of preparing a saver from 1 and from 20 pictures of 24 MP, each run in a
//   process of its own: the pipeline holds one picture at a time, so both peaks are one
//   picture's pixels plus a constant.
//
//   convert_bench [WORKDIR]
#include <spng.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "authoring/compose.h"
#include "authoring/picture_block.h"
#include "tools/media/file.h"
#include "tools/media/photos/photos.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Smooth light with fine grain, so that the PNG codes like a photo, not like a flat plate.
media::Bytes photoPng(int width, int height) {
    media::Canvas canvas = media::Canvas::drawn(width, height, [&](int x, int y) {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^
                          static_cast<std::uint32_t>(y) * 0x85EBCA77u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        const unsigned grain = h & 15;
        return media::Rgb{static_cast<std::uint8_t>(x * 200 / width + grain),
                          static_cast<std::uint8_t>(y * 200 / height + grain),
                          static_cast<std::uint8_t>(128 + grain)};
    });
    return media::encode(media::Png{canvas});
}

template <class Fn>
double bestOfFive(Fn run) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

double direct(const media::Bytes& png, std::vector<std::uint8_t>& pixels,
              std::vector<unsigned char>& jpeg) {
    return bestOfFive([&] {
        spng_ctx* ctx = spng_ctx_new(0);
        spng_set_png_buffer(ctx, png.data(), png.size());
        spng_ihdr ihdr{};
        spng_get_ihdr(ctx, &ihdr);
        std::size_t size = 0;
        spng_decoded_image_size(ctx, SPNG_FMT_RGB8, &size);
        pixels.resize(size);
        spng_decode_image(ctx, pixels.data(), size, SPNG_FMT_RGB8, 0);
        spng_ctx_free(ctx);
        const int width = static_cast<int>(ihdr.width), height = static_cast<int>(ihdr.height);
        jpeg.resize(tjBufSize(width, height, TJSAMP_420));
        unsigned char* out = jpeg.data();
        unsigned long jpegSize = jpeg.size();
        tjhandle encoder = tjInitCompress();
        tjCompress2(encoder, pixels.data(), width, width * 3, height, TJPF_RGB, &out, &jpegSize,
                    TJSAMP_420, authoring::kDefaultJpegQuality, TJFLAG_NOREALLOC);
        tjDestroy(encoder);
    });
}

double pipeline(const fs::path& file, const fs::path& work) {
    return bestOfFive([&] {
        authoring::Spool spool(work);
        auto block = authoring::pictureBlock(file, {}, {}, spool);
        if (!block) std::fprintf(stderr, "convert_bench: %s\n", block.error().message().c_str());
    });
}

long peakKibOfChild(const char* self, const fs::path& file, int pictures, const fs::path& work) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string count = std::to_string(pictures);
        execl(self, self, "--prepare", file.c_str(), count.c_str(), work.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

// The child: one saver's preparation from `count` pictures.
int prepare(const fs::path& file, int count, const fs::path& work) {
    authoring::SaverDocument document;
    document.title = "Bench";
    document.pictures.assign(static_cast<std::size_t>(count), file);
    auto saver = authoring::prepareSaver(document, work);
    if (!saver) std::fprintf(stderr, "convert_bench: %s\n", saver.error().message().c_str());
    return saver ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--prepare")
        return prepare(argv[2], std::stoi(argv[3]), argv[4]);
    const fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "convert-bench";
    fs::create_directories(work);

    const fs::path twelve = work / "12mp.png";
    const media::Bytes png = photoPng(4000, 3000);
    media::writeFile(twelve, png);
    std::vector<std::uint8_t> pixels;
    std::vector<unsigned char> jpeg;
    const double reference = direct(png, pixels, jpeg);
    const double ours = pipeline(twelve, work);
    std::printf("12 MP PNG (%zu bytes) to JPEG: libspng + libjpeg-turbo directly %.1f ms, "
                "authoring pipeline %.1f ms, ratio %.2f (goal <= 1.2)\n",
                png.size(), reference * 1000, ours * 1000, ours / reference);

    const fs::path big = work / "24mp.png";
    media::writeFile(big, photoPng(6000, 4000));
    const long one = peakKibOfChild(argv[0], big, 1, work);
    const long twenty = peakKibOfChild(argv[0], big, 20, work);
    std::printf("24 MP pictures (RGB pixels %d MiB): peak memory for 1 picture %ld MiB, "
                "for 20 pictures %ld MiB\n",
                6000 * 4000 * 3 >> 20, one / 1024, twenty / 1024);
    fs::remove_all(work);
    return 0;
}
