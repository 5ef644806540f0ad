/*
 * Encodes canvases and samples into picture and sound files. BMP, ICO and WAV are built byte by
 * byte in a vector with the little-endian helpers and saved in one go; JPEG and GIF go row by row
 * through libjpeg and giflib. Sizes and offsets in the headers are computed before the data is
 * appended, so each formula has to match what the code below it writes. Every writer reports
 * failure as false.
 */
#include "tools/demo-assets/writers.h"

#include <cstdio>
#include <cstring>
#include <fstream>

extern "C" {
#include <gif_lib.h>
#include <jpeglib.h>
}

namespace demo {
namespace {

// Low byte first, as these formats require on any host: 0x1234 is written as 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + std::strlen(tag));
}

bool save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// BITMAPINFOHEADER for `height` rows (twice the icon's height inside an ICO).
void putInfoHeader(std::vector<std::uint8_t>& out, int width, int height, int bits,
                   std::uint32_t imageSize) {
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    // A positive height means the rows are stored bottom up, which is why the BMP and ICO writers
    // loop from the last row.
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bits));
    put32(out, 0);  // BI_RGB
    put32(out, imageSize);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
}

}  // namespace

bool writeBmp24(const std::filesystem::path& path, const Canvas& c) {
    // BMP rows are padded to a multiple of four bytes: a width of 50 needs 150 bytes and gets 152.
    const int stride = (c.width() * 3 + 3) & ~3;
    const auto imageSize = static_cast<std::uint32_t>(stride * c.height());
    std::vector<std::uint8_t> out;
    putTag(out, "BM");
    put32(out, 14 + 40 + imageSize);
    put32(out, 0);
    // The pixels start right after the 14-byte file header and the 40-byte info header.
    put32(out, 14 + 40);
    putInfoHeader(out, c.width(), c.height(), 24, imageSize);
    for (int y = c.height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.width(); ++x) {
            Rgb p = c.at(x, y);
            // BMP stores blue first.
            out.insert(out.end(), {p.b, p.g, p.r});
        }
        // Fills the row up to the stride, 2 bytes in the example of width 50, or none if it
        // already fits.
        out.resize(out.size() + static_cast<std::size_t>(stride - c.width() * 3), 0);
    }
    return save(path, out);
}

bool writeJpeg(const std::filesystem::path& path, const Canvas& c, int quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(c.width());
    info.image_height = static_cast<JDIMENSION>(c.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(c.width() * 3));
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            Rgb p = c.at(x, y);
            row[static_cast<std::size_t>(x * 3)] = p.r;
            row[static_cast<std::size_t>(x * 3 + 1)] = p.g;
            row[static_cast<std::size_t>(x * 3 + 2)] = p.b;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what libjpeg still buffers, so it has to come before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes the last buffered bytes, and a full disk may show only here.
    return std::fclose(file) == 0;
}

bool writeGif(const std::filesystem::path& path, const Canvas& c) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) return false;
    // A GIF colour table has a power of two entries, so the 216 web colours need 256; the
    // remaining 40 stay black and are not used by any pixel.
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 216; ++i)
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(i / 36 * 51),
                                                static_cast<GifByteType>(i / 6 % 6 * 51),
                                                static_cast<GifByteType>(i % 6 * 51)};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    // Each step runs only if the one before succeeded. The image gets no colour table of its own
    // and uses the screen's.
    bool ok = map && EGifPutScreenDesc(gif, c.width(), c.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, c.width(), c.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(c.width()));
    for (int y = 0; ok && y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            Rgb p = c.at(x, y);
            // Rounds to the nearest of six levels: 76 gives 101 / 51 = 1 and 77 gives 102 / 51 =
            // 2.
            auto level = [](std::uint8_t v) { return (v + 25) / 51; };
            // The same order as the table above: white is 5 * 36 + 5 * 6 + 5 = 215, its last web
            // colour.
            line[static_cast<std::size_t>(x)] =
                static_cast<GifPixelType>(level(p.r) * 36 + level(p.g) * 6 + level(p.b));
        }
        ok = EGifPutLine(gif, line.data(), c.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    // The close stands first in the condition so that it runs even after a failed line.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    // giflib creates the file readable by its owner only.
    std::error_code ec;
    // An error here is ignored: the picture itself is written by then.
    std::filesystem::permissions(path, std::filesystem::perms(0644), ec);
    return ok;
}

// Alpha holds one byte per pixel, row by row from the top, and must cover the whole canvas.
bool writeIco(const std::filesystem::path& path, const Canvas& c,
              const std::vector<std::uint8_t>& alpha) {
    const int w = c.width(), h = c.height();
    // The mask has one bit per pixel with rows padded to 32 bits: a width of 48 takes two words, 8
    // bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    // For 48x48 that is 9216 bytes of colour and 384 of mask, 9600 together.
    const auto pixelBytes = static_cast<std::uint32_t>(w * h * 4 + maskStride * h);
    std::vector<std::uint8_t> out;
    put16(out, 0);  // ICONDIR: reserved, type 1 (icon), one image
    put16(out, 1);
    put16(out, 1);
    // One byte per side: 256 wraps to 0, which is how the format writes 256.
    out.push_back(static_cast<std::uint8_t>(w));  // ICONDIRENTRY
    out.push_back(static_cast<std::uint8_t>(h));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, 40 + pixelBytes);
    // The image data follows the 6-byte directory and its single 16-byte entry.
    put32(out, 6 + 16);
    // The height is doubled because the header counts the colour rows and the mask rows together.
    putInfoHeader(out, w, h * 2, 32, pixelBytes);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            Rgb p = c.at(x, y);
            out.insert(out.end(), {p.b, p.g, p.r, alpha[static_cast<std::size_t>(y * w + x)]});
        }
    out.resize(out.size() + static_cast<std::size_t>(maskStride * h), 0);  // AND mask: alpha rules
    return save(path, out);
}

bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    // Everything after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
    // header, then the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second at two bytes a sample: 22050 Hz gives 44100.
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast keeps the two's complement bits: -2 is written as FE FF.
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return save(path, out);
}

}  // namespace demo
