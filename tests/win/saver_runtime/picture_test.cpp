#include "ui/picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "picture_fixtures.h"
#include "ui/picture_decoders.h"

namespace {

using fixtures::Bytes;
using fixtures::TempFile;

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kClear = 0x00000000u;

ui::Dib render(const ui::Picture& picture) {
    ui::Dib target(picture.size().width, picture.size().height);
    picture.renderInto(target);
    return target;
}

// JPEG is lossy: compare each channel within a tolerance.
bool closeTo(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift : {0, 8, 16, 24}) {
        const int a = (actual >> shift) & 0xFF;
        const int e = (expected >> shift) & 0xFF;
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

struct Probe {
    int x, y;
    std::uint32_t pixel;
};

struct TypeCase {
    const char* fileName;
    std::function<Bytes()> make;
    ui::Size size;
    std::vector<Probe> probes;
    int tolerance;
};

}  // namespace

TEST(Picture, EveryTypeDecodesToItsPixels) {
    const std::vector<Probe> halves = {{0, 0, kRed}, {3, 3, kRed}, {4, 0, kBlue}, {7, 3, kBlue}};
    const TypeCase cases[] = {
        {"SSIMG.bmp", fixtures::bitmapFile, {8, 4}, halves, 0},
        {"SSIMG.BMP", fixtures::bitmapFile, {8, 4}, halves, 0},
        {"SSIMG.ico",
         fixtures::iconFile,
         {16, 16},
         {{0, 0, kRed}, {15, 7, kRed}, {0, 8, kClear}, {15, 15, kClear}},
         0},
        {"SSIMG.wmf", fixtures::placeableMetafile, {8, 4}, halves, 0},
        {"SSIMG.emf", fixtures::enhancedMetafile, {8, 4}, halves, 0},
        {"SSIMG.jpg",
         [] { return fixtures::jpegFile(); },
         {8, 4},
         {{0, 0, kRed}, {7, 3, kBlue}},
         40},
        {"SSIMG.JPG",
         [] { return fixtures::jpegFile(); },
         {8, 4},
         {{0, 0, kRed}, {7, 3, kBlue}},
         40},
        {"SSIMG.jpeg",
         [] { return fixtures::jpegFile(); },
         {8, 4},
         {{0, 0, kRed}, {7, 3, kBlue}},
         40},
        {"SSIMG.gif",
         fixtures::gifFile,
         {8, 4},
         {{0, 0, kRed}, {7, 2, kBlue}, {0, 3, kClear}, {7, 3, kClear}},
         0},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.fileName);
        TempFile file(c.fileName, c.make());
        const ui::Picture picture = ui::Picture::load(file.path());
        ASSERT_EQ(picture.size(), c.size);
        ui::Dib pixels = render(picture);
        for (const Probe& p : c.probes) {
            const std::uint32_t actual = pixels.row(p.y)[p.x];
            EXPECT_TRUE(closeTo(actual, p.pixel, c.tolerance))
                << "at " << p.x << "," << p.y << ": " << std::hex << actual << " not " << p.pixel;
        }
    }
}

TEST(Picture, DamagedOrUnknownPicturesFailCleanly) {
    Bytes garbage(300, 0x5A);
    Bytes hugeBitmap = fixtures::bitmapFile();
    const std::int32_t huge = 1 << 20;
    std::memcpy(hugeBitmap.data() + 14 + 4, &huge, 4);  // biWidth
    Bytes hugeJpeg = fixtures::jpegFile();
    // The frame header (FFC0) stores height and width big-endian after the precision.
    for (std::size_t i = 0; i + 8 < hugeJpeg.size(); ++i) {
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
            hugeJpeg[i + 5] = hugeJpeg[i + 6] = hugeJpeg[i + 7] = hugeJpeg[i + 8] = 0xFF;
            break;
        }
    }
    Bytes iconOutside = fixtures::iconFile();
    iconOutside[6 + 12] = 0xF0;  // image offset far past the end
    const struct {
        const char* fileName;
        Bytes bytes;
    } cases[] = {
        {"SSIMG.bmp", garbage},
        {"SSIMG.ico", garbage},
        {"SSIMG.wmf", garbage},
        {"SSIMG.emf", garbage},
        {"SSIMG.jpg", garbage},
        {"SSIMG.gif", garbage},
        {"SSIMG.bmp", {}},
        {"SSIMG.jpg", {}},
        {"SSIMG.gif", {}},
        {"SSIMG.bmp", hugeBitmap},
        {"SSIMG.jpg", hugeJpeg},
        {"SSIMG.ico", iconOutside},
        {"SSIMG.png", fixtures::bitmapFile()},
        {"SSIMG", fixtures::bitmapFile()},
    };
    for (const auto& c : cases) {
        TempFile file(c.fileName, c.bytes);
        EXPECT_THROW(ui::Picture::load(file.path()), ui::PictureError) << c.fileName;
    }
    EXPECT_THROW(ui::Picture::load(std::filesystem::temp_directory_path() / "no-such-file.jpg"),
                 ui::PictureError);
}

// Every cut of each file either decodes or fails with PictureError; nothing reads past.
TEST(Picture, TruncatedFilesNeverCrash) {
    const struct {
        ui::Picture (*decode)(ui::FileBytes);
        Bytes bytes;
    } cases[] = {
        {ui::decodeBitmap, fixtures::bitmapFile()},
        {ui::decodeIcon, fixtures::iconFile()},
        {ui::decodeWindowsMetafile, fixtures::placeableMetafile()},
        {ui::decodeEnhancedMetafile, fixtures::enhancedMetafile()},
        {[](ui::FileBytes file) { return ui::decodeJpeg({file.begin(), file.end()}); },
         fixtures::jpegFile()},
        {ui::decodeGif, fixtures::gifFile()},
    };
    for (const auto& c : cases) {
        for (std::size_t length = 0; length < c.bytes.size(); ++length) {
            // A copy of exactly `length` bytes, so a read past it is a read past the heap block.
            const Bytes cut(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            try {
                const ui::Picture picture = c.decode(cut);
                ui::Dib target = render(picture);
            } catch (const ui::PictureError&) {
            }
        }
    }
}
