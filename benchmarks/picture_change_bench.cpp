// Times one picture change for JPEG pictures of about 1, 4 and 12 megapixels: decoding
// through the picture path and painting the picture control full screen, next to
// libjpeg-turbo alone decoding the same file. The ratio is the figure that matters.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/media/bytes.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "ui/background.h"
#include "ui/image_control.h"
#include "ui/picture.h"

// After <cstdio>: it needs FILE and size_t.
#include <jpeglib.h>

namespace {

using Clock = std::chrono::steady_clock;
using media::Bytes;

// A photo-like picture: smooth gradients with some texture, so the file is of a usual size.
Bytes photoLikeJpeg(int width, int height) {
    const auto canvas = media::Canvas::drawn(width, height, [=](int x, int y) {
        return media::Rgb{static_cast<std::uint8_t>(x * 255 / width),
                          static_cast<std::uint8_t>(y * 255 / height),
                          static_cast<std::uint8_t>((x * 7 + y * 13) % 64 + 96)};
    });
    return media::encode(media::Jpeg{canvas, 85});
}

// libjpeg-turbo alone: the file read and decoded into one buffer, default settings.
void decodeAlone(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{info.output_width} * 4;
    Bytes pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

template <typename Step>
double bestOfMs(int runs, Step step) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    constexpr int kScreenWidth = 1024;
    constexpr int kScreenHeight = 768;
    constexpr RECT kClient{0, 0, kScreenWidth, kScreenHeight};
    ui::OwnedWindow form(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kScreenWidth,
                                           kScreenHeight, nullptr, nullptr, nullptr, nullptr));
    ui::Background bg(form.get(), kClient);
    bg.setGradientColors(0x000000, 0xFFFFFF);
    ui::ImageControl control(form.get(), kClient);
    control.setBackdrop(bg.window());
    ui::Dib screen(kScreenWidth, kScreenHeight);

    const struct {
        const char* label;
        int width, height;
    } sizes[] = {{"1 MP", 1152, 864}, {"4 MP", 2304, 1728}, {"12 MP", 4000, 3000}};
    std::printf("%-6s %10s %14s %14s %7s\n", "size", "file KB", "picture ms", "libjpeg ms",
                "ratio");
    for (const auto& s : sizes) {
        const Bytes jpeg = photoLikeJpeg(s.width, s.height);
        const auto path = std::filesystem::temp_directory_path() / "SSIMG.jpg";
        media::writeFile(path, jpeg);
        const double ours = bestOfMs(5, [&] {
            control.setPicture(ui::Picture::load(path));
            ::SendMessageW(control.window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(screen.dc()),
                           PRF_CLIENT);
            ::GdiFlush();
        });
        const double alone = bestOfMs(5, [&] { decodeAlone(path); });
        std::printf("%-6s %10zu %14.1f %14.1f %7.2f\n", s.label, jpeg.size() / 1024, ours, alone,
                    ours / alone);
        std::filesystem::remove(path);
    }
    return 0;
}
