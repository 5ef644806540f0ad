// Photos on their way into a saver: turned upright (the corner marked for each EXIF
// orientation ends top left), fitted into a box, and their metadata found, carried or
// removed, the pixels unchanged where nothing is re-encoded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "authoring/jpeg_metadata.h"
#include "authoring/picture_block.h"
#include "picture/exif_reader.h"
#include "picture/jpeg_layout.h"
#include "picture/jpeg_reader.h"
#include "tests/native/test_directory.h"
#include "tools/media/file.h"
#include "tools/media/jpeg_segments.h"
#include "tools/media/photos/photos.h"
#include "tools/media/pictures.h"

namespace authoring {
namespace {

namespace fs = std::filesystem;
using media::Bytes;
using media::Rgb;
using picture::JpegExtent;
using picture::JpegPart;
using picture::Size;
using picture::walkJpeg;

// Any two of these differ by more than 40 in at least one channel, the tolerance of near(), so a
// sample can match only one of them. Green and grey, for example, are 108 apart in red and 72 in
// green.
constexpr Rgb kRed{230, 20, 20}, kGreen{20, 200, 20}, kGrey{128, 128, 128};

// Names corners both of the stored picture and of the picture as seen; which one is meant depends
// on the use.
enum Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// Each test works in a fresh directory that holds both the source files and the spool, so a test
// can tell from its contents whether anything was spooled.
class PhotoSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = glimmer::testing::freshTestDirectory("glimmer-photo-");
        spool_ = std::make_unique<Spool>(dir_);
    }
    void TearDown() override {
        // The spool goes first, so that it has let go of whatever it keeps in the directory before
        // that is deleted.
        spool_.reset();
        fs::remove_all(dir_);
    }

    // The stored block of `bytes` given as a file, and what became of it.
    PictureBlock stored(const Bytes& bytes, const PhotoOptions& photo, const char* name = "p.jpg") {
        // A block may read from this file only when it is opened, as a stripped copy does. Take
        // its bytes before another call writes the same name, or they come from the later picture.
        const fs::path file = dir_ / name;
        EXPECT_TRUE(media::writeFile(file, bytes));
        auto block = pictureBlock(file, ConversionSettings{}, photo, *spool_);
        EXPECT_TRUE(block) << block.error().message();
        // EXPECT does not stop the test, so a failure hands back an empty block instead of
        // dereferencing an error.
        return block ? std::move(*block) : PictureBlock{};
    }

    // Opens the block and reads all of it from offset 0, as a writer of the saver would need it.
    // Must run while the fixture's directory still exists.
    static Bytes bytesOf(const glimmer::BlockInput& block) {
        auto source = block.open();
        EXPECT_TRUE(source);
        if (!source) return {};
        Bytes bytes(static_cast<std::size_t>(block.size));
        EXPECT_TRUE((*source)->read(0, bytes, "block"));
        return bytes;
    }

    fs::path dir_;
    std::unique_ptr<Spool> spool_;
};

// Pixels lie row by row without padding, so the stride equals the width. Each is 0xRRGGBB in its
// low 24 bits; the top byte is ignored.
struct Decoded {
    Size size;
    std::vector<std::uint32_t> pixels;
    Rgb at(int x, int y) const {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * size.width + x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
    Rgb corner(Corner c) const {
        // Samples three pixels in from both edges, away from the blur at a mark's border. In a 64
        // x 48 picture the bottom right sample is (60, 44). Marks of 16 pixels shrink to 8 when
        // the picture is halved, and the sample still falls inside.
        const int inset = 3;
        const int x = c == TopLeft || c == BottomLeft ? inset : size.width - 1 - inset;
        const int y = c == TopLeft || c == TopRight ? inset : size.height - 1 - inset;
        return at(x, y);
    }
};

// Gives the pixels as they are stored, without applying the EXIF orientation. The tests need this:
// a photo that was only labelled and not turned would otherwise look the same as a turned one.
Decoded decode(const Bytes& jpeg) {
    auto reader = picture::JpegReader::open(jpeg);
    EXPECT_TRUE(reader);
    if (!reader) return {};
    Decoded d{reader->size(),
              std::vector<std::uint32_t>(static_cast<std::size_t>(reader->size().width) *
                                         reader->size().height)};
    // The last argument is the stride in pixels; it matches the buffer, which has room for exactly
    // width times height.
    EXPECT_TRUE(reader->decodePart(picture::wholePicture(d.size), d.pixels,
                                   static_cast<std::size_t>(d.size.width)));
    return d;
}

bool near(Rgb a, Rgb b) {
    // JPEG is lossy and scaling blends neighbours, so colours are compared per channel with some
    // slack: a red of 230 may come back as 191 to 269, cut off at 255.
    auto close = [](int x, int y) { return std::abs(x - y) < 40; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Grey, with red in the stored corner that is to be seen top left and green in the one
// to be seen top right; blocks of 16 pixels, whole MCUs wherever they touch two edges.
Bytes markedPhoto(Size size, int orientation, Corner red, Corner green, int quality = 95) {
    media::Canvas canvas = media::Canvas::solid(size.width, size.height, kGrey);
    // The mark is placed flush with both edges of its corner. In a 65 x 49 picture the bottom
    // right one starts at (49, 33), so it does not line up with the 16-pixel grid there.
    auto mark = [&](Corner c, Rgb colour) {
        const int x = c == TopLeft || c == BottomLeft ? 0 : size.width - 16;
        const int y = c == TopLeft || c == TopRight ? 0 : size.height - 16;
        canvas.rect(x, y, 16, 16, colour);
    };
    mark(red, kRed);
    mark(green, kGreen);
    media::Exif exif;
    exif.orientation = static_cast<std::uint16_t>(orientation);
    // Gives every marked photo something personal, so stripping has real work to do besides the
    // turn.
    exif.gpsPosition = true;
    return media::encode(media::Jpeg{canvas, quality, media::JpegColours::YCbCr, exif});
}

// Both corners are needed. Values 1 and 5 each show the stored top left corner at the top left,
// and only the corner seen at the top right tells them apart.
struct OrientationCase {
    int value;
    Corner seenTopLeft, seenTopRight;  // where they are stored
};

// With value 6 the picture is shown turned a quarter to the right: its stored bottom left corner
// comes to the top left and its stored top left corner to the top right.
const OrientationCase kOrientations[] = {
    {1, TopLeft, TopRight},       {2, TopRight, TopLeft},     {3, BottomRight, BottomLeft},
    {4, BottomLeft, BottomRight}, {5, TopLeft, BottomLeft},   {6, BottomLeft, TopLeft},
    {7, BottomRight, TopRight},   {8, TopRight, BottomRight},
};

TEST_F(PhotoSteps, EachOrientationIsAppliedTheMarkedCornerEndsTopLeft) {
    // The ways differ in what the turn can build on. 64 x 48 divides into whole 16-pixel MCUs and
    // 65 x 49 leaves partial ones at the right and bottom edges; the third gives a box that is too
    // large to matter, and the last one has to scale.
    const struct {
        const char* way;
        Size stored;
        PhotoOptions photo;
        Size shownUpright;  // the stored picture's size when upright, before any fit
        // Empty where no scaling is expected; the check of report.scaled relies on that.
        std::optional<Size> fitted;
    } ways[] = {
        {"whole MCUs, stripped", {64, 48}, {.stripMetadata = true}, {64, 48}, {}},
        {"partial MCUs, stripped", {65, 49}, {.stripMetadata = true}, {65, 49}, {}},
        {"no turn needed but fit given", {64, 48}, {.fit = Size{500, 500}}, {64, 48}, {}},
        {"scaled", {160, 96}, {.fit = Size{80, 80}}, {160, 96}, Size{80, 48}},
    };
    for (const auto& way : ways) {
        for (const OrientationCase& o : kOrientations) {
            const Bytes photo = markedPhoto(way.stored, o.value, o.seenTopLeft, o.seenTopRight);
            const PictureBlock block = stored(photo, way.photo);
            const Bytes result = bytesOf(block.block);
            const Decoded seen = decode(result);
            const auto orientation = *picture::orientationFromExif(o.value);
            // Values 5 to 8 swap the sides: 65 x 49 becomes 49 x 65. The fitted size is turned
            // likewise, from 80 x 48 to 48 x 80, which is right only because the box is square.
            Size expected = picture::shownSize(way.shownUpright, orientation);
            if (way.fitted) expected = picture::shownSize(*way.fitted, orientation);
            const std::string label =
                std::string(way.way) + ", orientation " + std::to_string(o.value);
            EXPECT_EQ(seen.size, expected) << label;
            EXPECT_TRUE(near(seen.corner(TopLeft), kRed)) << label;
            EXPECT_TRUE(near(seen.corner(TopRight), kGreen)) << label;
            // The third corner must be plain, which rules out a mark that was copied and not
            // moved.
            EXPECT_TRUE(near(seen.corner(BottomLeft), kGrey)) << label;
            // The label has to agree with the turned pixels, or a viewer that honours it would
            // turn the picture a second time.
            EXPECT_EQ(picture::jpegOrientation(result), picture::Orientation::Upright) << label;
            EXPECT_EQ(block.report.scaled, way.fitted.has_value()) << label;
        }
    }
}

// Plain ink (CMYK without Adobe's segment, which would say it is inverted) is turned by
// decoding: moving its blocks would bring an Adobe segment along and invert the colours.
TEST_F(PhotoSteps, PlainCmykIsTurnedInItsColours) {
    media::Canvas canvas = media::Canvas::solid(64, 48, kGrey);
    // The block at (48, 32) fills the stored bottom right corner, which orientation 3 brings to
    // the top left.
    canvas.rect(48, 32, 16, 16, kRed);  // seen top left once turned half round
    media::Exif exif;
    exif.orientation = 3;
    const Bytes inverted = media::encode(media::Jpeg{canvas, 95, media::JpegColours::Cmyk, exif});
    glimmer::MemorySource source(inverted);
    // The whole file has to be walked, not just its header, because the parts are joined again
    // below and must include the image data.
    auto layout = walkJpeg(source, JpegExtent::Whole);
    ASSERT_TRUE(layout);
    Bytes plain;
    // Copies each part in file order and leaves out Adobe's segment; everything else stays byte
    // for byte the same.
    for (const JpegPart& part : layout->parts)
        if (!part.isAdobe())
            plain.insert(plain.end(),
                         inverted.begin() + static_cast<std::ptrdiff_t>(part.range.offset),
                         inverted.begin() +
                             static_cast<std::ptrdiff_t>(part.range.offset + part.range.size));
    // Makes sure a segment really was dropped. Without it the test would run on the inverted file
    // and prove nothing about plain ink.
    ASSERT_LT(plain.size(), inverted.size());
    // No fit is given, so only the orientation asks for a change to the pixels.
    const Decoded seen = decode(bytesOf(stored(plain, {.stripMetadata = true}).block));
    EXPECT_TRUE(near(seen.corner(TopLeft), kRed));
    EXPECT_TRUE(near(seen.corner(BottomRight), kGrey));
}

TEST_F(PhotoSteps, ATurnByMovingBlocksKeepsThePixels) {
    // Turned 180 degrees twice over: once by the file's own orientation, once here.
    const Bytes photo = markedPhoto({64, 48}, 3, BottomRight, BottomLeft);
    // The size is a multiple of 16 both ways, so the blocks can be moved without leaving partial
    // ones behind.
    const Decoded before = decode(photo);
    const Decoded after = decode(bytesOf(stored(photo, {.stripMetadata = true}).block));
    // Must hold before the loop, which uses the coordinates of one picture to index the other.
    ASSERT_EQ(after.size, before.size);
    for (int y = 0; y < before.size.height; ++y)
        for (int x = 0; x < before.size.width; ++x)
            ASSERT_EQ(after.at(x, y),
                      before.at(before.size.width - 1 - x, before.size.height - 1 - y))
                << x << "," << y;
}

// The box limits both sides and the proportions are kept: 200 x 100 in 100 x 100 is halved to 100
// x 50, as the smaller of the two ratios counts. A side equal to the box is not too large, and a
// small picture is never enlarged.
TEST_F(PhotoSteps, FitScalesOnlyWhatIsLarger) {
    const struct {
        const char* name;
        Size picture, box, stored;
    } cases[] = {
        {"wider", {200, 100}, {100, 100}, {100, 50}},
        {"taller", {100, 200}, {100, 100}, {50, 100}},
        {"smaller", {80, 60}, {100, 100}, {80, 60}},
        {"exact", {100, 100}, {100, 100}, {100, 100}},
    };
    for (const auto& c : cases) {
        const Bytes photo = media::encode(
            media::Jpeg{media::Canvas::solid(c.picture.width, c.picture.height, kGrey)});
        const PictureBlock block = stored(photo, {.fit = c.box});
        const Bytes result = bytesOf(block.block);
        EXPECT_EQ(decode(result).size, c.stored) << c.name;
        const bool scaled = !(c.picture == c.stored);
        EXPECT_EQ(block.report.scaled, scaled) << c.name;
        // These photos need neither turning nor scaling nor stripping, so encoding them anew would
        // only cost quality.
        if (!scaled) {
            EXPECT_EQ(result, photo) << c.name << ": kept byte for byte";
        }
    }
}

// A PNG has to become a JPEG in any case, and decode() accepts nothing else. The fit is a separate
// matter: in a box of 300 the same picture is still converted but not reported as scaled.
TEST_F(PhotoSteps, ConvertedPicturesAreFittedToo) {
    const Bytes png = media::encode(media::Png{media::Canvas::solid(200, 100, kGrey)});
    const PictureBlock block = stored(png, {.fit = Size{100, 100}}, "p.png");
    EXPECT_EQ(decode(bytesOf(block.block)).size, (Size{100, 50}));
    EXPECT_TRUE(block.report.converted);
    EXPECT_TRUE(block.report.scaled);
    EXPECT_FALSE(stored(png, {.fit = Size{300, 300}}, "q.png").report.scaled);
}

// Has no xpacket wrapper and binds no rdf prefix. Finding the location therefore has to work from
// the exif binding alone.
const std::string kXmpLocation =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF><rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitude="48,51.4N"/></rdf:RDF></x:xmpmeta>)";

TEST_F(PhotoSteps, MetadataIsFoundAndStripped) {
    // A gradient, so that the comparison of pixels below would notice any new encoding. The
    // largest values, 47 * 5 = 235 and 31 * 7 = 217, fit a byte without wrapping.
    const media::Canvas canvas = media::Canvas::drawn(48, 32, [](int x, int y) {
        return Rgb{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 90};
    });
    auto exifWith = [&](media::Exif exif) {
        return media::encode(media::Jpeg{canvas, 90, media::JpegColours::YCbCr, exif});
    };
    const Bytes plain = media::encode(media::Jpeg{canvas});
    const struct {
        const char* name;
        Bytes photo;
        PersonalMetadata found;
    } cases[] = {
        {"GPS in EXIF", exifWith({.gpsPosition = true}), {.location = true}},
        {"serial number and owner in EXIF",
         exifWith({.bodySerialNumber = "A1234", .cameraOwnerName = "Kim"}),
         {.serialNumber = true, .personName = true}},
        {"XMP with a location",
         media::withSegments(plain, {media::xmpSegment(kXmpLocation)}),
         {.location = true}},
        {"IPTC byline",
         media::withSegments(plain, {media::iptcSegment({{80, "Kim"}})}),
         {.personName = true}},
        {"everything, and a comment",
         media::withSegments(exifWith({.gpsPosition = true, .cameraOwnerName = "Kim"}),
                             {media::xmpSegment(kXmpLocation), media::iptcSegment({{80, "Kim"}}),
                              media::commentSegment("at home")}),
         {.location = true, .personName = true}},
    };
    for (const auto& c : cases) {
        // With no options the metadata stays in the file, and the report has to say so; this is
        // what lets a caller warn about it.
        EXPECT_EQ(stored(c.photo, {}).report.carried, c.found) << c.name;
        // Kept when re-encoded for a fit: scaling is not stripping.
        EXPECT_EQ(stored(c.photo, {.fit = Size{24, 24}}).report.carried, c.found) << c.name;
        // Stripping is tried both without and with scaling, since one keeps the image data and the
        // other encodes it anew. The box of 24 turns 48 x 32 into 24 x 16.
        for (const PhotoOptions photo :
             {PhotoOptions{.stripMetadata = true},
              PhotoOptions{.fit = Size{24, 24}, .stripMetadata = true}}) {
            const PictureBlock block = stored(c.photo, photo);
            EXPECT_TRUE(block.report.stripped) << c.name;
            EXPECT_FALSE(block.report.carried.any()) << c.name;
            const Bytes result = bytesOf(block.block);
            glimmer::MemorySource source(result);
            auto layout = walkJpeg(source, JpegExtent::Whole);
            ASSERT_TRUE(layout) << c.name;
            // The segments themselves are checked, because findPersonalMetadata does not count a
            // comment such as "at home", which must go too.
            for (const JpegPart& part : layout->parts)
                EXPECT_FALSE(part.isExif() || part.isXmp() || part.isPhotoshop() ||
                             part.isComment())
                    << c.name << ": marker " << int{part.marker};
            EXPECT_FALSE(findPersonalMetadata(source, *layout)->any()) << c.name;
            if (!photo.fit) {
                // Compared exactly, without the slack of near(): stripping alone may not touch the
                // image data.
                EXPECT_EQ(decode(result).pixels, decode(c.photo).pixels) << c.name;
            }
        }
    }
}

TEST_F(PhotoSteps, AStrippedCopyIsReadFromTheFileWhenWritten) {
    const Bytes photo = media::withSegments(media::encode(media::Jpeg{media::Canvas(32, 32)}),
                                            {media::commentSegment(std::string(5000, 'c'))});
    const PictureBlock block = stored(photo, {.stripMetadata = true});
    EXPECT_EQ(block.report.bytesIn, photo.size());
    // The comment segment takes 5004 bytes: 5000 of text, two for the marker and two for the
    // length. Nothing else in this photo is removed.
    EXPECT_EQ(block.report.bytesOut, photo.size() - 5004);
    EXPECT_EQ(block.block.size, block.report.bytesOut);
    // Nothing was spooled: the copy comes from the picture's own file.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_FALSE(entry.is_directory()) << entry.path();
}

TEST_F(PhotoSteps, ScaledPicturesCarryTheirProfileAndEverythingElseUpright) {
    // An ICC segment opens with its name and a zero, then the number of this chunk and the count
    // of chunks, here 1 of 1. The rest up to 300 bytes is filler, as the profile is only carried
    // and not interpreted.
    Bytes profile = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0, 1, 1};
    profile.resize(300, 7);
    const Bytes photo = media::withSegments(markedPhoto({160, 96}, 6, BottomLeft, TopLeft),
                                            {media::appSegment(2, profile)});
    // The profile has to survive both ways: it says how to show the colours and nothing about a
    // person.
    for (const bool strip : {false, true}) {
        const Bytes result =
            bytesOf(stored(photo, {.fit = Size{50, 50}, .stripMetadata = strip}).block);
        glimmer::MemorySource source(result);
        auto layout = walkJpeg(source, JpegExtent::Header);
        ASSERT_TRUE(layout);
        int profiles = 0, exif = 0;
        for (const JpegPart& part : layout->parts) {
            // Adds 1 for a profile of full length, 300 bytes plus 4 for marker and length, so a
            // shortened one is not counted.
            profiles += part.isIccProfile() && part.range.size == profile.size() + 4;
            exif += part.isExif();
        }
        // Exactly one: a count of 2 would mean that the encoder wrote a profile and the old one
        // was copied as well.
        EXPECT_EQ(profiles, 1) << strip;
        EXPECT_EQ(exif, strip ? 0 : 1) << strip;
        // Without stripping, the EXIF segment is carried over from a photo with orientation 6, so
        // its value has to be reset. With stripping there is no EXIF left, and that reads as
        // upright.
        EXPECT_EQ(picture::jpegOrientation(result), picture::Orientation::Upright);
    }
}

}  // namespace
}  // namespace authoring
