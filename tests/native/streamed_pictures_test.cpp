// Pictures larger than the head a saver's prepare step reads of them: kept ones are told
// and checked from their head where their kind allows, or checked when the saver is
// written, and copied from their files then. A fault found at that point, or a file that
// changed since it was prepared, fails the write with the file's name, and the earlier
// output stays as it was with no temporary file beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "authoring/compose.h"
#include "common/saver_package.h"
#include "picture/jpeg_reader.h"
#include "tests/native/noise_canvas.h"
#include "tests/native/package_fixtures.h"
#include "tests/native/test_directory.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"

namespace authoring {
namespace {

namespace fs = std::filesystem;
using glimmer::testing::noise;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives empty bytes, not an error, so comparisons with expected
// contents catch it.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A full palette of 256 entries, where entry i is the grey (i, i, i).
std::vector<media::Rgb> greys() {
    std::vector<media::Rgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i),
                           static_cast<std::uint8_t>(i)});
    return palette;
}

// Noise at quality 95 compresses poorly, which keeps the file well above 200 KiB. The serial
// number gives the stripping test some owner data to remove; without an argument no orientation is
// set.
Bytes largeJpeg(std::optional<std::uint16_t> orientation = {}) {
    return media::encode(media::Jpeg{
        .canvas = noise(700, 500),
        .quality = 95,
        .exif = media::Exif{.orientation = orientation, .bodySerialNumber = std::string("SN-1")}});
}
Bytes largeBitmap() { return media::encode(media::Bmp{noise(400, 300)}); }
Bytes largeGif() { return media::encode(media::Gif{noise(1000, 600), greys(), {}}); }

// A photo whose frame header states a sample precision no JPEG has.
Bytes badPrecision(Bytes jpeg) {
    // FF C0 marks a baseline frame header. Two length bytes follow it, so at[4] is the sample
    // precision, which is 8 in a baseline JPEG. The marker has to be present, since the search
    // result is used directly.
    const std::uint8_t frame[] = {0xFF, 0xC0};
    auto at = std::search(jpeg.begin(), jpeg.end(), std::begin(frame), std::end(frame));
    at[4] = 7;
    return jpeg;
}

// Callers pass a size below the original; a larger one would pad with zeros instead of cutting.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Gives each test a fresh folder that holds both the input picture and out.scr. The usual path is
// document, prepareSaver, write, then storedPicture to read the result back. Because input and
// output share the folder, one listing shows whether a write left something behind.
class StreamedPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = glimmer::testing::freshTestDirectory("streamed-pictures-");
        image_ = glimmer::testing::patternBytes(1000, 3);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Takes exactly one picture, which is why storedPicture can read block 0 without searching.
    SaverDocument document(const fs::path& picture, PhotoOptions photo = {}) {
        SaverDocument d;
        d.title = "T";
        d.pictures = {picture};
        d.photo = photo;
        return d;
    }

    // Each call targets the same out.scr. The picture file has to be in place still, because its
    // contents beyond the head are read during this call and not by prepareSaver.
    glimmer::Status write(const PreparedSaver& saver) {
        const glimmer::MemorySource image(image_);
        return writeSaver(saver, image, dir_ / "out.scr");
    }

    // The one picture block of the saver written.
    Bytes storedPicture() {
        // Needs a successful write before it. If the output cannot be indexed, the test is marked
        // as failed and empty bytes are returned, so the pictures list is not touched.
        const Bytes saver = readFile(dir_ / "out.scr");
        const glimmer::MemorySource source(saver);
        auto index = glimmer::indexSaverFile(source);
        EXPECT_TRUE(index) << index.error().message();
        if (!index) return {};
        return *glimmer::readBlock(source, index->pictures[0], "picture");
    }

    // Looks at the top level of the folder only. A subfolder fails the check, and so does a file
    // with ".glimmerpack-" in its name; out.scr itself may stay.
    void expectNothingLeftBeside() {
        for (const auto& item : fs::directory_iterator(dir_))
            EXPECT_TRUE(item.is_regular_file() &&
                        item.path().filename().string().find(".glimmerpack-") == std::string::npos)
                << "left behind: " << item.path();
    }

    fs::path dir_;
    Bytes image_;
};

TEST_F(StreamedPictures, KeptPicturesAreStoredAsTheirFilesAre) {
    const struct {
        const char* file;
        Bytes bytes;
    } cases[] = {
        {"photo.jpg", largeJpeg()},
        {"wide.bmp", largeBitmap()},
        {"noise.gif", largeGif()},
        {"icon.ico", media::encode(media::Ico{noise(256, 256)})},
        {"drawing.emf", media::encode(media::Emf{noise(160, 160)})},
        {"drawing.wmf", media::encode(media::Wmf{noise(160, 160)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // 200 * 1024 is 204,800 bytes. A smaller picture could be held whole by the prepare step,
        // and the case would then no longer test copying from the file.
        ASSERT_GT(c.bytes.size(), 200u * 1024);  // beyond the head
        media::writeFile(dir_ / c.file, c.bytes);
        auto prepared = prepareSaver(document(dir_ / c.file), dir_);
        ASSERT_TRUE(prepared) << prepared.error().message();
        // The second write runs only if the first one failed, to get its message; on success the
        // streamed part is not evaluated.
        ASSERT_TRUE(write(*prepared)) << write(*prepared).error().message();
        EXPECT_EQ(storedPicture(), c.bytes);
        fs::remove(dir_ / c.file);
    }
}

// Without its metadata a photo keeps its frame and its scans as they are, and loses what
// tells of its owner; a photo to be turned upright is decoded from the whole file.
TEST_F(StreamedPictures, APhotoToldFromItsHeadTakesThePhotoOptions) {
    const Bytes photo = largeJpeg();
    media::writeFile(dir_ / "photo.jpg", photo);
    auto stripped = prepareSaver(document(dir_ / "photo.jpg", {.stripMetadata = true}), dir_);
    ASSERT_TRUE(stripped) << stripped.error().message();
    ASSERT_TRUE(write(*stripped));
    const Bytes stored = storedPicture();
    ASSERT_LT(stored.size(), photo.size());
    // Stripping shortens the front and shifts every later offset, so the comparison counts back
    // from both ends. Equal last 200,000 bytes show that the scan data was copied and not encoded
    // again.
    EXPECT_TRUE(std::equal(stored.end() - 200000, stored.end(), photo.end() - 200000));
    ASSERT_EQ(stripped->reports.size(), 1u);
    EXPECT_TRUE(stripped->reports[0].stripped);
    // Nothing is reported as carried, although the input held the body serial number SN-1.
    EXPECT_FALSE(stripped->reports[0].carried.any());

    // Orientation 6 asks for a quarter turn, so the stored photo must measure 500 by 700 where the
    // input was 700 by 500. Copying the scans could not achieve that.
    media::writeFile(dir_ / "turned.jpg", largeJpeg(6));
    auto turned = prepareSaver(document(dir_ / "turned.jpg", {.stripMetadata = true}), dir_);
    ASSERT_TRUE(turned) << turned.error().message();
    ASSERT_TRUE(write(*turned));
    const auto header = picture::checkJpegFile(storedPicture());
    ASSERT_TRUE(header) << header.error().message();
    EXPECT_EQ(header->size, (picture::Size{500, 700}));
}

TEST_F(StreamedPictures, AFaultOrAChangeAfterTheHeadFailsCleanly) {
    // Tells which of the two calls must report the fault; the loop takes the message from
    // whichever failed.
    enum class Found { WhenPrepared, WhenWritten };
    // The cut files are already short when prepared but still pass, since 200 * 1024 bytes cover
    // the head; the missing part shows only in the write. The other late cases start whole and are
    // changed by `between`. The expected text depends on the kind: a vanished bitmap and a
    // vanished GIF fail with different messages.
    const struct {
        const char* name;
        const char* file;
        Bytes bytes;
        std::function<void(const fs::path&)> between;  // after prepare, before write
        Found found;
        const char* fault;
    } cases[] = {
        {"photo with a damaged frame header",
         "bad.jpg",
         badPrecision(largeJpeg()),
         {},
         Found::WhenPrepared,
         "JPEG: header"},
        {"bitmap cut in its pixels",
         "cut.bmp",
         cut(largeBitmap(), 200 * 1024),
         {},
         Found::WhenWritten,
         "bitmap: pixels"},
        {"GIF cut in its frame",
         "cut.gif",
         cut(largeGif(), 200 * 1024),
         {},
         Found::WhenWritten,
         "GIF: data block"},
        {"photo that shrinks", "photo.jpg", largeJpeg(),
         [](const fs::path& file) { fs::resize_file(file, 200 * 1024); }, Found::WhenWritten,
         "changed size while being packed"},
        {"bitmap that vanishes", "wide.bmp", largeBitmap(),
         [](const fs::path& file) { fs::remove(file); }, Found::WhenWritten,
         "cannot open for reading"},
        {"GIF that shrinks", "noise.gif", largeGif(),
         [](const fs::path& file) { fs::resize_file(file, 200 * 1024); }, Found::WhenWritten,
         "changed size while being packed"},
        {"GIF that vanishes", "noise.gif", largeGif(),
         [](const fs::path& file) { fs::remove(file); }, Found::WhenWritten,
         "cannot read this file"},
    };
    // These 77 patterned bytes are no saver, so even a partly written output would differ from
    // them.
    const Bytes earlier = glimmer::testing::patternBytes(77, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        media::writeFile(dir_ / "out.scr", earlier);
        const fs::path file = dir_ / c.file;
        media::writeFile(file, c.bytes);
        std::string error;
        {
            // The inner block ends the prepared saver's life before the input is removed and the
            // folder is listed, so nothing it holds can affect those steps.
            auto prepared = prepareSaver(document(file), dir_);
            if (prepared) {
                // Cases without a change leave `between` empty, and calling an empty std::function
                // throws.
                if (c.between) c.between(file);
                const glimmer::Status written = write(*prepared);
                ASSERT_FALSE(written);
                error = written.error().message();
            } else {
                error = prepared.error().message();
            }
            EXPECT_EQ(!prepared, c.found == Found::WhenPrepared) << error;
        }
        // Position 0 means the message starts with the picture's full path, not merely that it
        // mentions it.
        EXPECT_EQ(error.find(file.string() + ": "), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        EXPECT_EQ(readFile(dir_ / "out.scr"), earlier);
        fs::remove(file);
        expectNothingLeftBeside();
    }
}

}  // namespace
}  // namespace authoring
