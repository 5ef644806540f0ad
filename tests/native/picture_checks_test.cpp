// The header checks that run before GDI, giflib and libjpeg decode a picture: every sound picture
// of the hostile table passes, every lie in it is refused with its type named and its place in the
// file, and no cut of a sound picture reads past its bytes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "picture/bitmap_file.h"
#include "picture/enhanced_metafile.h"
#include "picture/gif_file.h"
#include "picture/gif_frame_reader.h"
#include "picture/icon_file.h"
#include "picture/jpeg_data.h"
#include "picture/jpeg_reader.h"
#include "picture/windows_metafile.h"
#include "tests/hostile/hostile_pictures.h"
#include "tools/media/pictures.h"

namespace {

using Check = std::function<glimmer::Status(picture::FileBytes)>;

// Drops the value and keeps the outcome, so that checks with different result types fit the one
// signature of Check. A default Status means success.
template <class T>
glimmer::Status statusOf(const glimmer::Result<T>& result) {
    if (!result) return result.error();
    return {};
}

// contextPrefix is how the error context of this type must begin, as "bitmap: " does in "bitmap:
// file header".
struct TypeCheck {
    const char* contextPrefix;
    Check check;
};

// The whole picture at its own size, as a JPEG is decoded after its checks passed.
glimmer::Status decodeWholeJpeg(picture::FileBytes file, picture::Size size) {
    auto reader = picture::JpegReader::open(file);
    if (!reader) return reader.error();
    // Both sides are widened before the multiplication, so the product is formed in size_t and not
    // in int. The size comes from a header that checkJpegFile has already passed, so a refused
    // size does not get as far as this allocation.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) *
                                      static_cast<std::size_t>(size.height));
    // The stride equals the width, so the rows lie in the buffer without gaps.
    return reader->decodePart(picture::wholePicture(size), pixels,
                              static_cast<std::size_t>(size.width));
}

// The portable part of each type's handling, as the decoders run it.
const std::map<std::string, TypeCheck>& checksByExtension() {
    // The keys are extensions with their dot. The tests that walk the hostile table skip a picture
    // whose extension has no entry here. GIF and JPEG go on from the header check to decoding, so
    // damage in the picture data is met as well.
    static const std::map<std::string, TypeCheck> checks = {
        {".bmp",
         {"bitmap: ", [](picture::FileBytes f) { return statusOf(picture::checkBitmapFile(f)); }}},
        {".ico",
         {"icon: ", [](picture::FileBytes f) { return statusOf(picture::checkIconFile(f)); }}},
        {".wmf",
         {"metafile: ",
          [](picture::FileBytes f) { return statusOf(picture::checkWindowsMetafile(f)); }}},
        {".emf",
         {"enhanced metafile: ",
          [](picture::FileBytes f) { return statusOf(picture::checkEnhancedMetafile(f)); }}},
        {".gif",
         {"GIF: ",
          [](picture::FileBytes f) -> glimmer::Status {
              const auto layout = picture::checkGifFile(f);
              if (!layout) return layout.error();
              // The reader needs the layout that checkGifFile worked out, so the check has to come
              // first.
              auto reader = picture::GifFrameReader::open(f, *layout);
              if (!reader) return reader.error();
              // The rows are thrown away; what counts is whether reading them all succeeds.
              return (*reader)->readRows([](int, std::span<const std::uint8_t>) {});
          }}},
        {".jpg",
         {"JPEG: ",
          [](picture::FileBytes f) -> glimmer::Status {
              const auto header = picture::checkJpegFile(f);
              if (!header) return header.error();
              return decodeWholeJpeg(f, header->size);
          }}},
    };
    return checks;
}

const hostile::Picture& hostilePicture(const std::string& name) {
    // The table is static because callers keep references into it after this function returns.
    static const std::vector<hostile::Picture> all = hostile::pictures();
    for (const hostile::Picture& picture : all) {
        if (picture.name == name) return picture;
    }
    // A misspelt name in a case table ends the test with this message instead of passing
    // unnoticed.
    throw std::logic_error("no hostile picture " + name);
}

TEST(PictureChecks, SoundPicturesPassAndEveryLieIsRefused) {
    for (const hostile::Picture& picture : hostile::pictures()) {
        const auto found = checksByExtension().find(picture.extension);
        if (found == checksByExtension().end()) continue;
        SCOPED_TRACE(picture.name);
        const TypeCheck& type = found->second;
        const glimmer::Status checked = type.check(picture.bytes);
        if (picture.outcome == hostile::Outcome::Shown) {
            // The streamed message is evaluated only when the expectation fails, so error() is not
            // asked of a successful status.
            EXPECT_TRUE(checked) << checked.error().message();
            continue;
        }
        // ASSERT leaves the whole test, not just this round of the loop: without a refusal there
        // is no error for the lines below to examine.
        ASSERT_FALSE(checked) << "not refused";
        EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
        // rfind with position 0 can match only at the very start, which makes this a test for the
        // prefix.
        EXPECT_EQ(checked.error().context.rfind(type.contextPrefix, 0), 0u)
            << checked.error().message();
    }
}

// The offset is in the whole file, also where the lie sits in a part read on its own (a
// bitmap header, run-length data, a metafile record).
TEST(PictureChecks, ARefusalSaysWhereInTheFileAndWhatWasRead) {
    // An offset names the start of what was being read, not necessarily the wrong field: a zero
    // height is reported at 14, where the bitmap header begins after the 14-byte file header. It
    // may also lie beyond the end, as in the icon case, where it is the place the file claims for
    // its image.
    const struct {
        const char* name;
        std::uint64_t offset;
        const char* context;
    } cases[] = {
        {"bmp-pixel-offset-past-the-end", 10, "bitmap: file header"},
        {"bmp-zero-height", 14, "bitmap: bitmap header"},
        {"bmp-literal-run-past-the-end", 64, "bitmap: literal run"},
        {"ico-image-past-the-end", 0xFFFFFF00, "icon: image"},
        {"emf-record-of-size-0", 124, "enhanced metafile: record"},
        {"wmf-polyline-of-30000-points", 70, "metafile: points"},
        {"gif-frame-of-width-0", 30, "GIF: image descriptor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hostile::Picture& picture = hostilePicture(c.name);
        // at() throws if the picture's extension has no check, so a case cannot be skipped
        // silently.
        const glimmer::Status checked =
            checksByExtension().at(picture.extension).check(picture.bytes);
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error().offset, c.offset) << checked.error().message();
        EXPECT_EQ(checked.error().context, c.context) << checked.error().message();
    }
}

TEST(PictureChecks, EveryCutOfASoundPictureIsRefusedOrPassesWithoutReadingPast) {
    for (const hostile::Picture& picture : hostile::pictures()) {
        const auto found = checksByExtension().find(picture.extension);
        if (found == checksByExtension().end() || picture.outcome != hostile::Outcome::Shown) {
            continue;
        }
        SCOPED_TRACE(picture.name);
        // The lengths run from 0, the empty file, to one byte short of the whole. The complete
        // picture is left to the first test.
        for (std::size_t length = 0; length < picture.bytes.size(); ++length) {
            // A copy of exactly `length` bytes, so a read past it is a read past the heap block.
            const hostile::Bytes cut(picture.bytes.begin(),
                                     picture.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            const glimmer::Status checked = found->second.check(cut);
            // A cut may pass, for instance when the lost bytes are not needed to decode the
            // picture, so success is accepted too. A refusal must still be BadPicture and no other
            // kind of error.
            if (!checked) {
                EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
            }
        }
    }
}

// left and top are the place on the GIF's screen of the area its frames cover, and width and
// height are the size of that area. A full screen of 65535 x 65535 would be over four thousand
// million pixels; the frame at 40000, 30000 needs eight.
TEST(PictureChecks, AGifIsTheScreenCutToWhatItsFramesCover) {
    const struct {
        const char* name;
        int left, top, width, height;
    } cases[] = {
        {"gif-sound", 0, 0, 4, 2},
        {"gif-65535-screen-around-a-small-frame", 0, 0, 4, 2},
        {"gif-65535-screen-small-frame-far-inside", 40000, 30000, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const hostile::Picture& picture : hostile::pictures()) {
            if (picture.name != c.name) continue;
            const auto layout = picture::checkGifFile(picture.bytes);
            ASSERT_TRUE(layout) << layout.error().message();
            EXPECT_EQ(layout->left, c.left);
            EXPECT_EQ(layout->top, c.top);
            EXPECT_EQ(layout->width, c.width);
            EXPECT_EQ(layout->height, c.height);
        }
    }
}

// The least a file can spend is taken as one bit for each block of 8 x 8 pixels, with sides
// rounded up to whole blocks. 65 x 64 is 9 * 8 = 72 blocks and just fits 9 bytes, which are 72
// bits. 8192 x 8192 is 1048576 blocks against 3200 bits and is refused. 4000 x 3000 is 187500
// blocks, far below the 1520000 bits of its file.
TEST(PictureChecks, AHuffmanCodedJpegNeedsABitOfItsFileForEveryBlock) {
    const struct {
        std::int64_t width, height;
        std::uint64_t fileBytes;
        bool arithmetic;
        bool refused;
    } cases[] = {
        {64, 64, 8, false, false},       // 64 blocks in 64 bits
        {64, 72, 8, false, true},        // 72 blocks
        {65, 64, 9, false, false},       // a partial block counts whole
        {8192, 8192, 400, false, true},  // a header cut off from its data
        {8192, 8192, 400, true, false},  // arithmetic coding is not bounded here
        {4000, 3000, 190000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const glimmer::Status checked =
            picture::checkJpegData(c.width, c.height, c.fileBytes, c.arithmetic);
        EXPECT_EQ(!checked, c.refused);
        if (!checked) {
            EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
        }
    }
}

// What the saver checks of a JPEG before its pixels are allocated, without a window system.
TEST(PictureChecks, AJpegPassesWithItsSizeOrIsRefusedWhereItFails) {
    const hostile::Bytes& sound = hostilePicture("jpeg-sound").bytes;
    // Keeps exactly the first 100 bytes, so the refusal is expected at offset 100, where the bytes
    // run out. The sound picture has to be at least that long.
    const hostile::Bytes headerCutShort(sound.begin(), sound.begin() + 100);
    const hostile::Bytes& dataCutOff =
        hostilePicture("jpeg-8192-square-cut-after-the-header").bytes;
    const struct {
        const char* name;
        // A reference, so what it refers to must outlive the loop: the static table behind
        // hostilePicture, or the local headerCutShort above.
        const hostile::Bytes& bytes;
        picture::Size size;   // when it passes
        // nullptr also marks the cases that must pass; the loop chooses its branch by it.
        const char* context;  // when it is refused
        std::uint64_t offset;
    } cases[] = {
        {"sound", sound, {64, 32}, nullptr, 0},
        {"CMYK", hostilePicture("jpeg-cmyk").bytes, {64, 32}, nullptr, 0},
        {"header cut short", headerCutShort, {}, "JPEG: header", 100},
        {"beyond the size limits",
         hostilePicture("jpeg-65500-square").bytes,
         {},
         "JPEG: frame header",
         0},
        {"header cut off from its data", dataCutOff, {}, "JPEG: data", dataCutOff.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = picture::checkJpegFile(c.bytes);
        if (!c.context) {
            ASSERT_TRUE(checked) << checked.error().message();
            EXPECT_EQ(checked->size, c.size);
            continue;
        }
        ASSERT_FALSE(checked) << "not refused";
        EXPECT_EQ(checked.error().kind, glimmer::ErrorKind::BadPicture);
        EXPECT_EQ(checked.error().context, c.context) << checked.error().message();
        EXPECT_EQ(checked.error().offset, c.offset) << checked.error().message();
    }
}

// A part is decoded by skipping rows and cropping columns at block edges; it must be the
// same pixels as that part of the whole picture decoded at the same scale, in rows of
// any stride.
TEST(JpegReader, APartIsThosePixelsOfTheWholePictureAtItsScale) {
    // The colours change along both axes, so a part taken from the wrong column or row differs
    // from the expected pixels. Red reaches 199 and green 238, so neither wraps in 8 bits.
    const auto canvas = media::Canvas::drawn(200, 120, [](int x, int y) {
        return media::Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 2),
                          static_cast<std::uint8_t>((x * 7 + y * 13) % 256)};
    });
    const struct {
        const char* name;
        media::JpegColours colours;
        // The scale as a number of eighths: 8 is full size, 4 is half.
        int eighths;
        // Given in pixels of the full-size picture, also for the scaled cases. Those use multiples
        // of 8 so that the scaled edges come out whole: at three eighths 64 becomes 24 and 160
        // becomes 60.
        picture::Rect part;
        std::size_t spare;  // pixels beyond each row, left alone
    } cases[] = {
        {"whole", media::JpegColours::YCbCr, 8, {0, 0, 200, 120}, 0},
        {"inside, off the block edges", media::JpegColours::YCbCr, 8, {37, 21, 127, 71}, 5},
        {"bottom right corner", media::JpegColours::YCbCr, 8, {150, 100, 200, 120}, 0},
        {"at half scale", media::JpegColours::YCbCr, 4, {40, 24, 160, 88}, 3},
        {"CMYK inside", media::JpegColours::Cmyk, 8, {37, 21, 127, 71}, 2},
        {"YCCK at three eighths", media::JpegColours::Ycck, 3, {64, 32, 160, 96}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const hostile::Bytes file = media::encode(media::Jpeg{canvas, 90, c.colours});
        const picture::Size scaled = picture::scaledSize({200, 120}, c.eighths);
        std::vector<std::uint32_t> whole(static_cast<std::size_t>(scaled.width * scaled.height));
        auto reader = picture::JpegReader::open(file);
        ASSERT_TRUE(reader) << reader.error().message();
        // The reference for the comparison: the whole picture at the same scale as the part.
        // Comparing with the canvas would not do, as JPEG changes colours and scaling mixes
        // pixels.
        const picture::DecodePlan all{c.eighths, {0, 0, 200, 120}, scaled};
        ASSERT_TRUE(reader->decodePart(all, whole, static_cast<std::size_t>(scaled.width)));

        const picture::Size output{c.part.width() * c.eighths / 8, c.part.height() * c.eighths / 8};
        const picture::DecodePlan plan{c.eighths, c.part, output};
        // The stride counts pixels, not bytes. In the half-scale case the output is 60 wide and 3
        // are spare, so rows start 63 apart.
        const std::size_t stride = static_cast<std::size_t>(output.width) + c.spare;
        // Its top byte is 0x12, while decoded pixels have 0xFF there, so a pixel that was not
        // written cannot pass for a decoded one.
        constexpr std::uint32_t kUntouched = 0x12345678;
        std::vector<std::uint32_t> part(stride * static_cast<std::size_t>(output.height),
                                        kUntouched);
        // A second reader on the same file, so that the part does not depend on where decoding the
        // whole picture left the first one.
        auto partReader = picture::JpegReader::open(file);
        ASSERT_TRUE(partReader);
        const glimmer::Status decoded = partReader->decodePart(plan, part, stride);
        ASSERT_TRUE(decoded) << decoded.error().message();

        // The part's corner in the scaled picture. At half scale the part at 40, 24 starts at 20,
        // 12.
        const int left = c.part.left * c.eighths / 8;
        const int top = c.part.top * c.eighths / 8;
        for (int y = 0; y < output.height; ++y) {
            // Runs over the full stride, not just the output width, so that a write into the spare
            // pixels is caught as well.
            for (std::size_t x = 0; x < stride; ++x) {
                const std::uint32_t got = part[static_cast<std::size_t>(y) * stride + x];
                // Within the output this is row top + y and column left + x of the whole picture.
                // At half scale, where that picture is 100 wide, the part's first pixel is
                // compared with whole[12 * 100 + 20].
                const std::uint32_t expected =
                    x < static_cast<std::size_t>(output.width)
                        ? whole[static_cast<std::size_t>((top + y) * scaled.width + left) + x]
                        : kUntouched;
                // Stops at the first difference; one misplaced row could otherwise report
                // thousands of pixels.
                ASSERT_EQ(got, expected) << "at " << x << ", " << y;
            }
        }
    }
}

// The APP14 segment that marks ink as stored inverted.
hostile::Bytes withoutAdobeMarker(hostile::Bytes jpeg) {
    // Starts at 2, after the two-byte start marker, and steps from segment to segment. A segment's
    // length is big-endian and counts its own two bytes but not the two of the marker, hence the
    // added 2. A length of 16 moves on by 18.
    for (std::size_t i = 2; i + 3 < jpeg.size(); i += 2 + (jpeg[i + 2] << 8 | jpeg[i + 3])) {
        if (jpeg[i + 1] != 0xEE) continue;
        const auto at = jpeg.begin() + static_cast<std::ptrdiff_t>(i);
        // Removes the marker along with its segment, so the next segment follows directly. The
        // vector was passed by value, so the caller's copy keeps its marker.
        jpeg.erase(at, at + 2 + (jpeg[i + 2] << 8 | jpeg[i + 3]));
        return jpeg;
    }
    // Without this, a file that had no marker to begin with would be taken for one from which it
    // was removed.
    throw std::logic_error("no Adobe marker");
}

// CMYK ink is stored plain, or inverted where an Adobe marker says so. The encoder stores
// the complement of each colour with no black ink (0): plain, that is the colour again;
// read as inverted, a black of 0 is full black.
TEST(JpegReader, InkIsReadPlainOrInvertedAsTheFileSays) {
    // The ink stored for this colour is 55, 135, 215 and 0 black. Read plain, 255 less each ink
    // gives 200, 120, 40 again. Read inverted, the stored 0 means full black ink, so the result is
    // 0, 0, 0.
    const media::Rgb colour{200, 120, 40};
    const hostile::Bytes cmyk = media::encode(
        media::Jpeg{media::Canvas::solid(16, 16, colour), 95, media::JpegColours::Cmyk});
    const struct {
        const char* name;
        hostile::Bytes file;
        media::Rgb expected;
    } cases[] = {
        {"RGB", media::encode(media::Jpeg{media::Canvas::solid(16, 16, colour), 95}), colour},
        {"plain CMYK", withoutAdobeMarker(cmyk), colour},
        {"inverted CMYK", cmyk, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto reader = picture::JpegReader::open(c.file);
        ASSERT_TRUE(reader) << reader.error().message();
        std::vector<std::uint32_t> pixels(16 * 16);
        ASSERT_TRUE(reader->decodePart(picture::wholePicture({16, 16}), pixels, 16));
        // Row 8, column 8 of a 16 x 16 picture. The picture has one colour throughout, so a single
        // pixel is enough.
        const std::uint32_t pixel = pixels[8 * 16 + 8];
        // Pixels are laid out as 0xAARRGGBB with full alpha; the RGB case should be close to
        // 0xFFC87828.
        EXPECT_EQ(pixel >> 24, 0xFFu);
        // JPEG is lossy even at quality 95, so each channel may be off by up to 3.
        EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), c.expected.r, 3);
        EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), c.expected.g, 3);
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), c.expected.b, 3);
    }
}

}  // namespace
