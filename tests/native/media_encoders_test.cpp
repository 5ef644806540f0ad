// The encoders the test pictures, sounds and demo assets are made with: the layouts
// written by hand walked record by record, and the library-made files decoded back.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "tools/media/colour.h"
#include "tools/media/pictures.h"
#include "tools/media/sound.h"

// After <cstdio>: they need FILE and size_t.
#include <gif_lib.h>
#include <jpeglib.h>

namespace media {
namespace {

// Each colour fills just one channel, so swapped channels show up at once.
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

// Reads little-endian: bytes 34 12 give 0x1234. at() throws when a position lies past the end, so
// a file that is too short fails the test. The result is unsigned, so u32At can shift the upper
// half by 16 without overflowing an int.
std::uint32_t u16At(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t u32At(const Bytes& b, std::size_t at) {
    return u16At(b, at) | u16At(b, at + 2) << 16;
}

// Red on the left half, blue on the right; the bottom row transparent.
Canvas halves(int width, int height) {
    // Halving rounds down: a width of 3 gives one red column and two blue ones, and 9 gives four
    // red and five blue.
    Canvas c =
        Canvas::drawn(width, height, [width](int x, int) { return x < width / 2 ? kRed : kBlue; });
    // Only the alpha changes. The colours stay underneath, and formats without transparency still
    // store them.
    for (int x = 0; x < width; ++x) c.setAlpha(x, height - 1, 0);
    return c;
}

TEST(MediaColour, ParsesSixHexDigitsWithOrWithoutHash) {
    // The hash is optional here, while the packer's own parseColour insists on it. "+12345" has
    // six characters and would pass a number parser that accepts a sign; "##112233" shows that
    // just one hash is skipped.
    const struct {
        const char* text;
        std::optional<Rgb> colour;
    } cases[] = {
        {"#112233", Rgb{0x11, 0x22, 0x33}}, {"ff8000", Rgb{0xFF, 0x80, 0x00}},
        {"#aBcDeF", Rgb{0xAB, 0xCD, 0xEF}}, {"", std::nullopt},
        {"#12345", std::nullopt},           {"1234567", std::nullopt},
        {"12345g", std::nullopt},           {"##112233", std::nullopt},
        {"+12345", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseColour(c.text), c.colour) << c.text;
    EXPECT_EQ(colorRef({0x11, 0x22, 0x33}), 0x00332211u);
    EXPECT_EQ(fromColorRef(0x00332211u), (Rgb{0x11, 0x22, 0x33}));
}

TEST(MediaBitmap, RowsAreBottomUpAndPaddedToFourBytes) {
    const Bytes file = encode(Bmp{halves(3, 2)});
    // A 14-byte file header and a 40-byte info header come first. Three pixels of three bytes make
    // 9, rounded up to 12, so the whole file has 54 + 24 = 78 bytes.
    const std::size_t pixels = 14 + 40, stride = 12;
    ASSERT_EQ(file.size(), pixels + 2 * stride);
    // Bytes 2 to 5 hold the file's size and bytes 10 to 13 the start of the pixels.
    EXPECT_EQ(u32At(file, 2), file.size());
    EXPECT_EQ(u32At(file, 10), pixels);
    // The first row stored is the canvas's bottom row; pixels are blue, green, red.
    EXPECT_EQ(file[pixels], 0);
    EXPECT_EQ(file[pixels + 2], 255);
    EXPECT_EQ(file[pixels + 3], 255);  // x = 1: blue
    EXPECT_EQ(file[pixels + 9], 0);    // padding

    // At 32 bits a row is 3 * 4 = 12 bytes and needs no padding, so the size matches the 24-bit
    // file although the layout differs.
    const Bytes withAlpha = encode(Bmp{halves(3, 2), 32});
    EXPECT_EQ(withAlpha.size(), pixels + 2 * 12);
    EXPECT_EQ(withAlpha[pixels + 3], 0);         // bottom row: transparent
    EXPECT_EQ(withAlpha[pixels + 12 + 3], 255);  // top row: opaque
}

TEST(MediaIcon, MaskMarksTheFullyTransparentPixels) {
    const Bytes file = encode(Ico{halves(9, 2)});
    // The directory header is 6 bytes and its one entry 16, so the image must start at 22. Within
    // the entry, the image's size is at 8 and its offset at 12.
    const std::size_t image = u32At(file, 6 + 12);
    // Nine mask bits need two bytes, and rows are padded to four. The mask therefore starts at 22
    // + 40 + 72 = 134 and the file ends at 142.
    const std::size_t colourRows = 9 * 4 * 2, maskStride = 4;
    ASSERT_EQ(image, 22u);
    ASSERT_EQ(file.size(), image + u32At(file, 6 + 8));
    EXPECT_EQ(u32At(file, image + 8), 4u);  // twice the height: colour and mask
    const std::size_t mask = image + 40 + colourRows;
    ASSERT_EQ(file.size(), mask + 2 * maskStride);
    // Bottom row first: all nine pixels transparent; then the opaque top row.
    EXPECT_EQ(file[mask], 0xFF);
    // The ninth pixel is the top bit of the second byte; the seven bits below it are padding and
    // stay 0.
    EXPECT_EQ(file[mask + 1], 0x80);
    EXPECT_EQ(file[mask + 2], 0x00);
    EXPECT_EQ(file[mask + maskStride], 0x00);
    EXPECT_EQ(file[mask + maskStride + 1], 0x00);
}

TEST(MediaMetafile, WindowsRecordsAddUpToTheHeader) {
    const Bytes file = encode(Wmf{halves(8, 4)});
    std::uint16_t checksum = 0;
    // The checksum is the XOR of the ten 16-bit words before it, so the loop stops at byte 20,
    // where it is stored.
    for (std::size_t i = 0; i < 20; i += 2) checksum ^= static_cast<std::uint16_t>(u16At(file, i));
    EXPECT_EQ(u16At(file, 20), checksum);
    const std::size_t header = 22;
    // The metafile's size is counted in 16-bit words and includes its own 18-byte header, but not
    // the 22 bytes in front of it.
    const std::uint32_t totalWords = u32At(file, header + 6);
    ASSERT_EQ(file.size(), header + totalWords * 2);
    EXPECT_EQ(u16At(file, header + 10), 2u);  // a brush for each colour
    // `function` starts at a value other than 0, so the check for the end record cannot pass if
    // the loop never runs.
    std::uint32_t largest = 0, patBlts = 0, function = 0xFFFF;
    for (std::size_t at = header + 18; at < file.size();) {
        const std::uint32_t words = u32At(file, at);
        // A record has at least a two-word size and a one-word function. Without this check, a
        // size of 0 would keep the loop in place for ever.
        ASSERT_GE(words, 3u);
        function = u16At(file, at + 4);
        patBlts += function == 0x061D;
        largest = std::max(largest, words);
        at += words * 2;
        ASSERT_LE(at, file.size());
    }
    EXPECT_EQ(function, 0u);  // the last record ends the file
    EXPECT_EQ(largest, u32At(file, header + 12));
    EXPECT_EQ(patBlts, 2u);  // the two halves, each one fill over all rows
}

TEST(MediaMetafile, EnhancedRecordsAddUpToTheHeader) {
    const Bytes file = encode(Emf{halves(8, 4)});
    // The first record is the header itself: type 1, 108 bytes long, with the signature " EMF" at
    // byte 40.
    ASSERT_EQ(u32At(file, 0), 1u);
    EXPECT_EQ(u32At(file, 4), 108u);
    EXPECT_EQ(u32At(file, 40), 0x464D4520u);
    EXPECT_EQ(u32At(file, 48), file.size());
    std::uint32_t records = 0, type = 0;
    for (std::size_t at = 0; at < file.size(); ++records) {
        type = u32At(file, at);
        const std::uint32_t size = u32At(file, at + 4);
        // A record starts with eight bytes for type and size, and its length is a multiple of
        // four. The lower bound also makes sure that the walk moves on.
        ASSERT_TRUE(size >= 8 && size % 4 == 0);
        // Type 76 is a BitBlt record; with no source bitmap attached it is exactly its fixed 100
        // bytes.
        if (type == 76) {
            EXPECT_EQ(size, 100u);
        }
        at += size;
        ASSERT_LE(at, file.size());
    }
    // After the loop `type` is that of the last record, and 14 marks the end of the metafile.
    EXPECT_EQ(type, 14u);
    EXPECT_EQ(u32At(file, 52), records);
    EXPECT_EQ(u16At(file, 56), 3u);  // the metafile and two brushes
}

TEST(MediaSound, EightBitSamplesAreUnsignedHighBytes) {
    // Each sample keeps its high byte, moved up by 128: 256 has high byte 1 and becomes 0x81, and
    // -32768 has -128 and becomes 0.
    const Bytes file = encode(Wav{8000, 8, {0, -32768, 32767, 256}});
    ASSERT_EQ(file.size(), 44u + 4);
    // The RIFF size leaves out the eight bytes before its content: 48 - 8 = 40.
    EXPECT_EQ(u32At(file, 4), 36u + 4);
    EXPECT_EQ(u32At(file, 28), 8000u);  // bytes a second
    EXPECT_EQ(Bytes(file.begin() + 44, file.end()), (Bytes{0x80, 0x00, 0xFF, 0x81}));

    const Bytes wide = encode(Wav{22050, 16, {-2}});
    // One channel of two-byte samples: 22050 * 2 = 44100 bytes a second.
    EXPECT_EQ(u32At(wide, 28), 44100u);
    EXPECT_EQ(u16At(wide, 44), 0xFFFEu);
}

// A decompressor over `file` that has read its header.
struct JpegReader {
    explicit JpegReader(const Bytes& file) {
        // The error handler has to be in place before the decompressor is created, because
        // creation can already report errors.
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        // libjpeg reads straight from this memory without copying it, so `file` must outlive the
        // reader.
        jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
        header = jpeg_read_header(&info, TRUE);
    }
    ~JpegReader() { jpeg_destroy_decompress(&info); }
    // `info` points at this object's own `errors`, so a copy would point into the original and
    // both would release the same decompressor.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    int header = 0;
};

TEST(MediaJpeg, DecodesToTheCanvas) {
    const Bytes file = encode(Jpeg{halves(16, 8), 95});
    JpegReader reader(file);
    jpeg_decompress_struct& info = reader.info;
    ASSERT_EQ(reader.header, JPEG_HEADER_OK);
    jpeg_start_decompress(&info);
    ASSERT_EQ(info.output_width, 16u);
    ASSERT_EQ(info.output_height, 8u);
    Bytes row(16 * 3);
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    // Only the top row was read. jpeg_finish_decompress would treat the unread rows as an error,
    // so the job is aborted.
    jpeg_abort_decompress(&info);
    // JPEG is lossy, so the checks allow some drift and use the outermost pixels, far from the
    // edge between the colours.
    EXPECT_GT(row[0], 200);  // left: red
    EXPECT_LT(row[2], 60);
    EXPECT_GT(row[15 * 3 + 2], 200);  // right: blue
    EXPECT_LT(row[15 * 3], 60);
}

TEST(MediaJpeg, StoresTheColoursItIsAskedFor) {
    const struct {
        JpegColours colours;
        J_COLOR_SPACE stored;
        int components;
    } cases[] = {
        {JpegColours::YCbCr, JCS_YCbCr, 3},
        {JpegColours::Grey, JCS_GRAYSCALE, 1},
        {JpegColours::Cmyk, JCS_CMYK, 4},
        {JpegColours::Ycck, JCS_YCCK, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colours));
        const Bytes file = encode(Jpeg{halves(16, 8), 90, c.colours});
        const JpegReader reader(file);
        ASSERT_EQ(reader.header, JPEG_HEADER_OK);
        // This is the colour space stored in the file, not the one chosen for decoding, so reading
        // the header is enough.
        EXPECT_EQ(reader.info.jpeg_color_space, c.stored);
        EXPECT_EQ(reader.info.num_components, c.components);
    }
}

int readFromBytes(GifFileType* gif, GifByteType* to, int length) {
    // UserData is the first argument given to DGifOpen: here the bytes together with the position
    // of the next one to read.
    auto* from = static_cast<std::pair<const Bytes*, std::size_t>*>(gif->UserData);
    // Near the end this gives fewer bytes than asked for, and 0 once all are used, which giflib
    // sees as the end of the data.
    const int n =
        static_cast<int>(std::min<std::size_t>(length, from->first->size() - from->second));
    std::copy_n(from->first->begin() + static_cast<std::ptrdiff_t>(from->second), n, to);
    from->second += static_cast<std::size_t>(n);
    return n;
}

TEST(MediaGif, NearestPaletteColoursAndTheTransparentIndex) {
    Canvas canvas = halves(8, 4);
    // Not in the palette, so it must be stored as index 0, the closest colour. The final argument
    // of the encoder makes index 2 the transparent one.
    canvas.set(0, 0, {250, 10, 10});  // near red
    const Bytes file = encode(Gif{canvas, {kRed, kBlue, kGreen}, 2});
    EXPECT_EQ(std::string(file.begin(), file.begin() + 6), "GIF89a");
    std::pair<const Bytes*, std::size_t> source{&file, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, readFromBytes, &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 1);
    EXPECT_EQ(gif->SColorMap->ColorCount, 4);  // tables hold a power of two
    GraphicsControlBlock control{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &control), GIF_OK);
    EXPECT_EQ(control.TransparentColor, 2);
    const GifByteType* indices = gif->SavedImages[0].RasterBits;
    // Pixels are stored row by row, eight to a row, so the fourth and last row starts at 24.
    const Bytes top(indices, indices + 8), bottom(indices + 24, indices + 32);
    EXPECT_EQ(top, (Bytes{0, 0, 0, 0, 1, 1, 1, 1}));
    // The transparent row is all index 2, whatever colour lies beneath.
    EXPECT_EQ(bottom, Bytes(8, 2));
    DGifCloseFile(gif, &error);

    // The bottom row is still transparent, but with no index set aside for it the file needs no
    // GIF89a extension and keeps the older signature.
    const Bytes opaque = encode(Gif{halves(8, 4), {kRed, kBlue}});
    EXPECT_EQ(std::string(opaque.begin(), opaque.begin() + 6), "GIF87a");
}

}  // namespace
}  // namespace media
