#include "picture_fixtures.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ui/handles.h"

// After <cstdio>: they need FILE and size_t.
#include <gif_lib.h>
#include <jpeglib.h>

namespace fixtures {
namespace {

template <typename T>
void append(Bytes& out, const T& value) {
    const std::size_t end = out.size();
    out.resize(end + sizeof(T));
    std::memcpy(out.data() + end, &value, sizeof(T));
}

bool leftHalf(int x) { return x < kWidth / 2; }

// Draws the red and blue halves in logical units of one pixel.
void drawHalves(HDC dc) {
    ui::OwnedBrush red(::CreateSolidBrush(RGB(255, 0, 0)));
    ui::OwnedBrush blue(::CreateSolidBrush(RGB(0, 0, 255)));
    const RECT left{0, 0, kWidth / 2, kHeight};
    const RECT right{kWidth / 2, 0, kWidth, kHeight};
    ::FillRect(dc, &left, red.get());
    ::FillRect(dc, &right, blue.get());
}

}  // namespace

namespace {

// A 24-bit bottom-up bitmap file whose pixels in column x have colourAt(x).
template <typename ColourAt>
Bytes bitmapWith(int width, int height, ColourAt colourAt) {
    const int stride = (width * 3 + 3) / 4 * 4;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;  // bottom-up, as most files are
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + stride * height;
    Bytes out;
    append(out, file);
    append(out, info);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = colourAt(x);
            const std::uint8_t bgr[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
            std::ranges::copy(bgr, std::back_inserter(out));
        }
        out.resize(out.size() + stride - width * 3);
    }
    return out;
}

}  // namespace

Bytes bitmapFile() {
    return bitmapWith(kWidth, kHeight,
                      [](int x) { return leftHalf(x) ? RGB(255, 0, 0) : RGB(0, 0, 255); });
}

Bytes solidBitmap(int width, int height, COLORREF colour) {
    return bitmapWith(width, height, [colour](int) { return colour; });
}

Bytes iconFile() {
    constexpr int kSide = 16;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = kSide;
    info.biHeight = kSide * 2;  // colour and mask
    info.biPlanes = 1;
    info.biBitCount = 32;
    Bytes image;
    append(image, info);
    for (int row = kSide - 1; row >= 0; --row) {  // bottom-up
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t pixel = row < kSide / 2 ? 0xFFFF0000u : 0x00000000u;
            append(image, pixel);
        }
    }
    for (int row = kSide - 1; row >= 0; --row) {  // AND mask: 1 = transparent, rows of 4 bytes
        const std::uint32_t bits = row < kSide / 2 ? 0x00000000u : 0xFFFFFFFFu;
        append(image, bits);
    }
    Bytes out;
    const WORD directory[3] = {0, 1, 1};
    append(out, directory);
    const std::uint8_t sizes[4] = {kSide, kSide, 0, 0};
    append(out, sizes);
    const WORD planesAndBits[2] = {1, 32};
    append(out, planesAndBits);
    append(out, static_cast<DWORD>(image.size()));
    append(out, static_cast<DWORD>(6 + 16));
    std::ranges::copy(image, std::back_inserter(out));
    return out;
}

Bytes placeableMetafile() {
    HDC recording = ::CreateMetaFileW(nullptr);
    drawHalves(recording);
    ui::OwnedMetaFile metafile(::CloseMetaFile(recording));
    Bytes records(::GetMetaFileBitsEx(metafile.get(), 0, nullptr));
    ::GetMetaFileBitsEx(metafile.get(), static_cast<UINT>(records.size()), records.data());
    // 96 units per inch: one unit is one pixel on a 96-dpi screen.
    const std::uint16_t header[11] = {0xCDD7, 0x9AC6, 0, 0, 0, kWidth, kHeight, 96, 0, 0, 0};
    Bytes out;
    append(out, header);
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= header[i];
    std::memcpy(out.data() + 20, &checksum, 2);
    std::ranges::copy(records, std::back_inserter(out));
    return out;
}

Bytes enhancedMetafile() {
    ui::WindowDC screen(nullptr);
    const int dpiX = ::GetDeviceCaps(screen.get(), LOGPIXELSX);
    const int dpiY = ::GetDeviceCaps(screen.get(), LOGPIXELSY);
    const RECT frame{0, 0, kWidth * 2540 / dpiX, kHeight * 2540 / dpiY};
    HDC recording = ::CreateEnhMetaFileW(screen.get(), nullptr, &frame, nullptr);
    drawHalves(recording);
    ui::OwnedEnhMetaFile metafile(::CloseEnhMetaFile(recording));
    Bytes out(::GetEnhMetaFileBits(metafile.get(), 0, nullptr));
    ::GetEnhMetaFileBits(metafile.get(), static_cast<UINT>(out.size()), out.data());
    return out;
}

Bytes encodeJpeg(int width, int height, int quality,
                 COLORREF (*colour)(int x, int y, int width, int height)) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y, width, height);
            row[x * 3] = GetRValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetBValue(c);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

Bytes jpegFile() {
    return encodeJpeg(kWidth, kHeight, 95, [](int x, int, int width, int) {
        return x < width / 2 ? RGB(255, 0, 0) : RGB(0, 0, 255);
    });
}

namespace {

int writeToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

}  // namespace

Bytes gifFile() {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToBytes, &error);
    const GifColorType colours[4] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, kWidth, kHeight, 2, 0, map);
    GraphicsControlBlock control{};
    control.TransparentColor = 2;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr);
    for (int y = 0; y < kHeight; ++y) {
        GifPixelType line[kWidth];
        for (int x = 0; x < kWidth; ++x) {
            line[x] = y == kHeight - 1 ? 2 : (leftHalf(x) ? 0 : 1);
        }
        EGifPutLine(gif, line, kWidth);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

std::filesystem::path writeTemp(const std::string& name, const Bytes& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write fixture " + path.string());
    return path;
}

Bytes shortWave() {
    constexpr std::uint32_t kSamples = 800;
    Bytes out;
    auto put = [&out](const void* p, std::size_t n) {
        const std::size_t end = out.size();
        out.resize(end + n);
        std::memcpy(out.data() + end, p, n);
    };
    auto put32 = [&put](std::uint32_t v) { put(&v, 4); };
    auto put16 = [&put](std::uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    put32(36 + kSamples);
    put("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    put("data", 4);
    put32(kSamples);
    out.resize(out.size() + kSamples, 0x80);
    return out;
}

}  // namespace fixtures
