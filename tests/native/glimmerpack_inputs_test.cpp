// `glimmerpack saver` over the table of inputs: each kind told by its bytes, kept or
// converted as the saver needs it, and every damaged input refused in one line that names
// the file, with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/saver_package.h"
#include "picture/jpeg_reader.h"
#include "tests/inputs/input_cases.h"
#include "tests/native/package_fixtures.h"
#include "tests/native/test_directory.h"
#include "tools/glimmerpack/commands.h"
#include "tools/media/file.h"

namespace glimmerpack {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using glimmer::testing::InputCase;

// A file that cannot be opened gives an empty vector, so a missing package fails where it is
// indexed or compared.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The colour at the centre of a JPEG, as 0xRRGGBB.
std::uint32_t centreOf(const Bytes& jpeg) {
    auto reader = picture::JpegReader::open(jpeg);
    // EXPECT does not stop the function, so the next line has to leave before the failed reader is
    // used.
    EXPECT_TRUE(reader) << reader.error().message();
    if (!reader) return 0;
    const picture::Size size = reader->size();
    // One width is widened before multiplying, so the product is worked out in size_t and not in
    // int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    EXPECT_TRUE(reader->decodePart(picture::wholePicture(size), pixels, size.width));
    // The middle row times the width, plus half a row: for 16 by 16 pixels that is 8 * 16 + 8 =
    // 136. The mask drops the alpha byte.
    return pixels[static_cast<std::size_t>(size.height / 2) * size.width + size.width / 2] &
           0xFFFFFF;  // BGRA in memory: 0xAARRGGBB
}

// Looks an input up by its file name. The name must be in the table, as the result of the search
// is used without a check.
InputCase recognisedInput(const std::string& file) {
    const auto inputs = glimmer::testing::recognisedInputs();
    return *std::find_if(inputs.begin(), inputs.end(),
                         [&](const InputCase& c) { return c.file == file; });
}

// JPEG is lossy, so each of the three colour channels may be off by up to 12. Red 200 against 212
// passes, 200 against 213 does not.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            12)
            return false;
    return true;
}

// Stands apart from the other glimmerpack fixture: the bare image is named with --image and the
// ToolEnv is empty, so no folder layout is needed.
class GlimmerpackInputsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = glimmer::testing::freshTestDirectory("glimmerpack-inputs-");
        media::writeFile(dir_ / "saver.exe", glimmer::testing::patternBytes(1000, 1));
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the input under its own name in the table and packs it as the last picture. The
    // options in `more` come before it, so a picture passed there is handled first.
    int pack(const InputCase& c, const fs::path& output, std::vector<std::string> more = {}) {
        media::writeFile(dir_ / c.file, c.bytes);
        out_.str("");
        err_.str("");
        std::vector<std::string> args = {"saver",
                                          "-o",
                                          output.string(),
                                          "--title",
                                          "T",
                                          "--image",
                                          (dir_ / "saver.exe").string(),
                                          "--gradient",
                                          glimmer::testing::kInputGradientStart,
                                          "#000000"};
        args.insert(args.end(), more.begin(), more.end());
        args.push_back((dir_ / c.file).string());
        return runGlimmerpack(args, ToolEnv{}, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_, err_;
};

TEST_F(GlimmerpackInputsTest, KindsAreToldByTheirBytes) {
    for (const InputCase& c : glimmer::testing::recognisedInputs()) {
        SCOPED_TRACE(c.file);
        const fs::path output = dir_ / "out.scr";
        // Each round writes over the same out.scr, so the package read below is always the one
        // just made.
        ASSERT_EQ(pack(c, output), kExitOk) << err_.str();
        const Bytes file = readFile(output);
        glimmer::MemorySource source(file);
        auto index = glimmer::indexSaverFile(source);
        ASSERT_TRUE(index) << index.error().message();
        EXPECT_EQ(index->entries[0].ImageExt, c.storedExt);
        const Bytes stored = *glimmer::readBlock(source, index->pictures[0], "picture");
        // Checks both directions: an input marked as kept must be stored byte for byte, and one
        // marked as converted must not be equal to its source.
        EXPECT_EQ(stored == c.bytes, c.kept);
        // Only some cases name a colour; for these the stored picture has to open as a JPEG.
        if (c.centreRgb) {
            EXPECT_TRUE(near(centreOf(stored), *c.centreRgb))
                << std::hex << centreOf(stored) << " for " << *c.centreRgb;
        }
    }
    // Looks for leftover working files once all the inputs have gone through, so one left by any
    // round is found.
    for (const auto& item : fs::directory_iterator(dir_))
        EXPECT_EQ(item.path().filename().string().find(".glimmerpack-"), std::string::npos)
            << "left behind: " << item.path();
}

TEST_F(GlimmerpackInputsTest, DamagedInputsAreRefusedInOneLineAndNothingIsWritten) {
    // The output already exists with known bytes, so the test sees a refused run that empties,
    // replaces or deletes it.
    const Bytes earlier = glimmer::testing::patternBytes(77, 9);
    const fs::path output = dir_ / "out.scr";
    media::writeFile(output, earlier);
    // A picture converted before the damaged one: its spool must go as well.
    const InputCase good = recognisedInput("graphic.png");
    media::writeFile(dir_ / good.file, good.bytes);
    for (const InputCase& c : glimmer::testing::damagedInputs()) {
        SCOPED_TRACE(c.file);
        // pack adds the damaged file last, so the good picture has already been dealt with when
        // the refusal comes.
        EXPECT_EQ(pack(c, output, {(dir_ / good.file).string()}), kExitFailed);
        const std::string err = err_.str();
        // The path must begin right behind the prefix, at position 13. This also fails when the
        // path is missing, since npos is not 13.
        EXPECT_EQ(err.find((dir_ / c.file).string() + ": "), std::string("glimmerpack: ").size())
            << err;
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
        // Exactly one line end, so a second message or a usage text after the fault would fail.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(readFile(output), earlier);
    }
    for (const auto& item : fs::directory_iterator(dir_))
        EXPECT_EQ(item.path().filename().string().find(".glimmerpack-"), std::string::npos)
            << "left behind: " << item.path();
}

// The background picture takes the same way as the pictures: a PNG with transparency is
// converted and composed over the gradient's start colour, a JPEG under a PNG's name kept.
TEST_F(GlimmerpackInputsTest, TheBackgroundTakesTheSameWay) {
    // The picture stays the same JPEG in both rounds, so only the background differs.
    const InputCase picture = recognisedInput("bitmap.jpg");
    for (const char* file : {"cut-out.png", "photo.png"}) {
        SCOPED_TRACE(file);
        const InputCase background = recognisedInput(file);
        // pack writes only the picture it is given, so the background has to be put in the folder
        // first.
        media::writeFile(dir_ / background.file, background.bytes);
        ASSERT_EQ(pack(picture, dir_ / "out.scr", {"--background", (dir_ / file).string()}),
                  kExitOk)
            << err_.str();
        const Bytes saver = readFile(dir_ / "out.scr");
        glimmer::MemorySource source(saver);
        auto index = glimmer::indexSaverFile(source);
        ASSERT_TRUE(index) << index.error().message();
        // The background's extension is stored in the trailer, not in an entry as for pictures,
        // and must name the kind actually stored, whatever the file was called.
        EXPECT_EQ(index->header.trailer.BackgroundExt, background.storedExt);
        const Bytes stored = *glimmer::readBlock(source, *index->background, "background");
        EXPECT_EQ(stored == background.bytes, background.kept);
        // A transparent background shows the gradient's start colour that pack passes, so a change
        // to that colour changes what is expected here.
        if (background.centreRgb) {
            EXPECT_TRUE(near(centreOf(stored), *background.centreRgb));
        }
    }
}

}  // namespace
}  // namespace glimmerpack
