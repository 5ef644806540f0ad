#include "ui/picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "picture_fixtures.h"
#include "tools/media/colour.h"
#include "tools/media/pictures.h"
#include "ui/image_control.h"
#include "ui/picture_decoders.h"

namespace {

using fixtures::Bytes;
using fixtures::TempFile;

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
// Transparent pixels are expected to be zero in the colour bytes too, since closeTo compares all
// four bytes.
constexpr std::uint32_t kClear = 0x00000000u;

// The target takes the picture's own size, so a probe's coordinates are picture coordinates. An
// error is handed back and not asserted, because the truncation test accepts a refusal at this
// step.
glimmer::Result<ui::Dib> render(const ui::Picture& picture) {
    ui::Dib target(picture.size().width, picture.size().height);
    if (glimmer::Status rendered = picture.renderInto(target); !rendered) return rendered.error();
    return target;
}

// A probe indexes the rendered rows directly, so it must lie inside the size its case expects.
struct Probe {
    int x, y;
    std::uint32_t pixel;
};

struct TypeCase {
    const char* fileName;
    std::function<Bytes()> make;
    picture::Size size;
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
        const auto picture = ui::Picture::load(file.path());
        ASSERT_TRUE(picture) << picture.error().message();
        ASSERT_EQ(picture->size(), c.size);
        auto rendered = render(*picture);
        ASSERT_TRUE(rendered) << rendered.error().message();
        ui::Dib& pixels = *rendered;
        for (const Probe& p : c.probes) {
            const std::uint32_t actual = pixels.row(p.y)[p.x];
            EXPECT_TRUE(media::closeTo(actual, p.pixel, c.tolerance))
                << "at " << p.x << "," << p.y << ": " << std::hex << actual << " not " << p.pixel;
        }
    }
}

TEST(Picture, DamagedOrUnknownPicturesFailCleanly) {
    Bytes garbage(300, 0x5A);
    Bytes hugeBitmap = fixtures::bitmapFile();
    const std::int32_t huge = 1 << 20;
    // The info header follows the 14-byte file header and starts with its own 4-byte size, which
    // puts the width at byte 18. The file now claims 1048576 pixels a row but holds data for 8.
    std::memcpy(hugeBitmap.data() + 14 + 4, &huge, 4);  // biWidth
    Bytes hugeJpeg = fixtures::jpegFile();
    // The frame header (FFC0) stores height and width big-endian after the precision.
    for (std::size_t i = 0; i + 8 < hugeJpeg.size(); ++i) {
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {
            // After the two marker bytes come two of length and one of precision, so height is at
            // 5 and 6 and width at 7 and 8. All four set to 0xFF claim 65535 x 65535 pixels.
            hugeJpeg[i + 5] = hugeJpeg[i + 6] = hugeJpeg[i + 7] = hugeJpeg[i + 8] = 0xFF;
            break;
        }
    }
    Bytes iconOutside = fixtures::iconFile();
    // The icon directory's header takes 6 bytes and the offset starts 12 bytes into the entry
    // after it. This is its lowest byte, as the format is little-endian.
    iconOutside[6 + 12] = 0xF0;  // image offset far past the end
    // The refusal names the picture type it was read as.
    const struct {
        const char* fileName;
        Bytes bytes;
        const char* context;
    } cases[] = {
        {"SSIMG.bmp", garbage, "bitmap: "},
        {"SSIMG.ico", garbage, "icon: "},
        {"SSIMG.wmf", garbage, "metafile: "},
        {"SSIMG.emf", garbage, "enhanced metafile: "},
        {"SSIMG.jpg", garbage, "JPEG: "},
        {"SSIMG.gif", garbage, "GIF: "},
        {"SSIMG.bmp", {}, "bitmap: "},
        {"SSIMG.jpg", {}, "JPEG: "},
        {"SSIMG.gif", {}, "GIF: "},
        {"SSIMG.bmp", hugeBitmap, "bitmap: "},
        {"SSIMG.jpg", hugeJpeg, "JPEG: "},
        {"SSIMG.ico", iconOutside, "icon: "},
        {"SSIMG.png", fixtures::bitmapFile(), ""},
        {"SSIMG", fixtures::bitmapFile(), ""},
    };
    // The last two cases hold a valid bitmap under a name without a known extension: the name
    // decides the type, and the content does not rescue it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        TempFile file(c.fileName, c.bytes);
        const auto loaded = ui::Picture::load(file.path());
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().kind, glimmer::ErrorKind::BadPicture);
        // A search limited to position 0 is a test for a prefix. The empty context of the last two
        // cases matches whatever is reported.
        EXPECT_EQ(loaded.error().context.rfind(c.context, 0), 0u) << loaded.error().message();
    }
    const auto missing =
        ui::Picture::load(std::filesystem::temp_directory_path() / "no-such-file.jpg");
    ASSERT_FALSE(missing);
    // A file that cannot be opened is told apart from one that was read and found bad.
    EXPECT_EQ(missing.error().kind, glimmer::ErrorKind::Io);
}

// The limit is judged on the file's size, before a byte of it is read or allocated.
TEST(Picture, AFileBeyondTheSizeLimitIsRefusedUnread) {
    constexpr std::uint64_t kLimit = 512ull * 1024 * 1024;
    // Starts from a bitmap that loads, so its size is left as the reason for the refusal.
    TempFile file("SSIMG.bmp", fixtures::bitmapFile());
    std::filesystem::resize_file(file.path(), kLimit + 1);  // sparse: nothing is written
    const auto loaded = ui::Picture::load(file.path());
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, glimmer::ErrorKind::BadPicture);
    // The error's offset is the limit itself, not the file's size, which is one byte more.
    EXPECT_EQ(loaded.error().offset, kLimit);
    EXPECT_EQ(loaded.error().context, "picture file");
}

// Every cut of each file either decodes or is refused; nothing reads past.
TEST(Picture, TruncatedFilesNeverCrash) {
    const struct {
        // The decoders are called directly, without a file or an extension. The JPEG one is
        // wrapped in a lambda that builds its argument from the view; having no captures, the
        // lambda converts to the same pointer type.
        glimmer::Result<ui::Picture> (*decode)(picture::FileBytes);
        Bytes bytes;
    } cases[] = {
        {ui::decodeBitmap, fixtures::bitmapFile()},
        {ui::decodeIcon, fixtures::iconFile()},
        {ui::decodeWindowsMetafile, fixtures::placeableMetafile()},
        {ui::decodeEnhancedMetafile, fixtures::enhancedMetafile()},
        {[](picture::FileBytes file) {
             return ui::decodeJpeg({file.begin(), file.end()});
         },
         fixtures::jpegFile()},
        {ui::decodeGif, fixtures::gifFile()},
    };
    for (const auto& c : cases) {
        // Runs from the empty file to one byte short of the whole; the whole file is left to the
        // decoding test.
        for (std::size_t length = 0; length < c.bytes.size(); ++length) {
            // A copy of exactly `length` bytes, so a read past it is a read past the heap block.
            const Bytes cut(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            const auto picture = c.decode(cut);
            // Holds the rendered pixels, or the error of whichever step failed. In spite of its
            // name it is true when both steps worked, which is a valid outcome for a cut file.
            const auto failure = picture ? render(*picture) : picture.error();
            if (!failure) {
                EXPECT_EQ(failure.error().kind, glimmer::ErrorKind::BadPicture);
            }
        }
    }
}

namespace {

constexpr picture::Size kScreen{1024, 768};

// A 4000 x 3000 photo of smooth colour; `texture` adds a pattern that changes from
// pixel to pixel, so that a part decoded one pixel off shows.
ui::Picture largeJpeg(bool texture) {
    const auto canvas = media::Canvas::drawn(4000, 3000, [texture](int x, int y) {
        // The pattern is at most 31 and the slopes stay below 200, so no channel exceeds 230 and
        // wraps round. One step to the right changes the pattern by 7 modulo 32 and one step down
        // by 13, so neighbours differ.
        const int pattern = texture ? (x * 7 + y * 13) % 32 : 0;
        return media::Rgb{static_cast<std::uint8_t>(x * 200 / 4000 + pattern),
                          static_cast<std::uint8_t>(y * 200 / 3000 + pattern),
                          static_cast<std::uint8_t>((x + y) * 150 / 7000 + 40)};
    });
    return ui::decodeJpeg(media::encode(media::Jpeg{canvas, 90})).value();
}

// A control of the view's box as it paints `plan` of `picture` (on black), scaled to the
// size shown.
ui::Dib onScreen(const ui::Picture& picture, const picture::DecodePlan& plan,
                 picture::PictureView view) {
    ui::Dib scratch;
    ui::ImageState state{
        ui::renderPlanned(picture, plan, ui::placedPart(picture.size(), view, plan), ui::Dib(),
                          scratch)
            .value(),
        view.stretch, view.keepProportions, view.layout};
    ui::Dib screen(view.box.width, view.box.height);
    ui::paintImage(screen.dc(), view.box, state, nullptr);
    ::GdiFlush();
    return screen;
}

ui::Dib onScreen(const ui::Picture& picture, const picture::DecodePlan& plan, bool stretch,
                 picture::Size box = kScreen) {
    return onScreen(picture, plan, {box, stretch});
}

// The most any channel of a pixel differs, and where, away from the edges by `margin`.
struct Difference {
    int most = 0;
    int x = 0, y = 0;
};

// Both bitmaps must have the same size, as the loops take their bounds from `a`. Alpha is left
// out, and the strict comparison keeps the first place where the greatest difference occurs.
Difference largestDifference(ui::Dib& a, ui::Dib& b, int margin) {
    Difference found;
    for (int y = margin; y < a.size().height - margin; ++y) {
        for (int x = margin; x < a.size().width - margin; ++x) {
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(static_cast<int>((a.row(y)[x] >> shift) & 0xFF) -
                                       static_cast<int>((b.row(y)[x] >> shift) & 0xFF));
                if (d > found.most) found = {d, x, y};
            }
        }
    }
    return found;
}

}  // namespace

// Today's full decode against the part the screen shows: centred, only the pixels at
// the crop's edge may differ.
TEST(PictureShown, CentredLargeJpegDecodesOnlyTheScreenWithTheSamePixels) {
    const ui::Picture picture = largeJpeg(true);
    const picture::DecodePlan part = picture::planDecode(picture.size(), {kScreen, false}, true);
    // Makes sure the plan really is shorter than the picture; otherwise two full decodes would be
    // compared.
    ASSERT_EQ(part.output, kScreen);
    ui::Dib full = onScreen(picture, picture::wholePicture(picture.size()), false);
    ui::Dib cut = onScreen(picture, part, false);
    // Centring starts the part at (4000 - 1024) / 2 = 1488 and (3000 - 768) / 2 = 1116. The latter
    // is no multiple of 8, so the part begins inside a JPEG block, and the pattern would show a
    // shift.
    const Difference inside = largestDifference(full, cut, 1);
    EXPECT_EQ(inside.most, 0) << "at " << inside.x << "," << inside.y;
    EXPECT_LE(largestDifference(full, cut, 0).most, 48) << "the edge still shows the picture";
}

TEST(PictureShown, StretchedLargeJpegDecodedSmallerStaysWithinTolerance) {
    // Without the pattern, since fine detail comes out differently when it is shrunk by another
    // route and would hide a real fault.
    const ui::Picture picture = largeJpeg(false);
    for (const picture::Size box : {kScreen, picture::Size{152, 112}}) {
        const picture::DecodePlan scaled = picture::planDecode(picture.size(), {box, true}, true);
        // Eight eighths would be the full size, and the comparison would prove nothing.
        ASSERT_LT(scaled.eighths, 8);
        ui::Dib full = onScreen(picture, picture::wholePicture(picture.size()), true, box);
        ui::Dib small = onScreen(picture, scaled, true, box);
        const Difference most = largestDifference(full, small, 0);
        EXPECT_LE(most.most, 6) << box.width << " wide, at " << most.x << "," << most.y;
    }
}

// A preview of the screen: the middle the screen shows, decoded at a quarter, against the
// whole picture decoded at its size and shrunk with the screen. The texture makes a part
// decoded one pixel off show.
TEST(PictureShown, LargeJpegCutOnTheScreenAndShrunkIntoAPreviewDecodesOnlyThatMiddleScaled) {
    const ui::Picture picture = largeJpeg(true);
    const picture::PictureView preview{{256, 192}, false, false, kScreen};
    const picture::DecodePlan part = picture::planDecode(picture.size(), preview, true);
    ASSERT_EQ(part, (picture::DecodePlan{2, {1488, 1116, 2512, 1884}, {256, 192}}));
    ui::Dib full = onScreen(picture, picture::wholePicture(picture.size()), preview);
    ui::Dib cut = onScreen(picture, part, preview);
    const Difference most = largestDifference(full, cut, 0);
    EXPECT_LE(most.most, 6) << "at " << most.x << "," << most.y;
}
