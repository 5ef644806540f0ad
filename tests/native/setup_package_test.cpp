/*
 * Checks the installer package, which is an installer image followed by a whole saver file, a
 * 292-byte trailer and a 10-byte marker. Reading starts from the end: the trailer's package size
 * leads back to the start of the saver file, which is then copied out and must be readable as a
 * package of its own. The writer is tested for its size limit and its progress reports.
 */
#include "common/setup_package.h"

#include <gtest/gtest.h>

#include "common/package_marker.h"
#include "common/saver_package.h"
#include "tests/native/package_fixtures.h"

namespace glimmer {
namespace {

using testing::buildSaver;
using testing::buildSetup;
using testing::patternBytes;
using testing::SaverRecipe;
using testing::textAt;
using testing::u32At;

TEST(SetupTrailer, RoundTripAndOffsets) {
    // The trailer is 4 bytes of package size, 256 of file name and 32 of title, so the name starts
    // at 4, the title at 260 and the last byte is 291. Shorter texts are padded with zeros to the
    // field's end.
    SetupTrailer t{1114787, "sunsets-by-anna.scr", "Twelve chars"};
    auto bytes = encodeSetupTrailer(t);
    ASSERT_TRUE(bytes.ok());
    std::vector<std::uint8_t> b(bytes->begin(), bytes->end());
    EXPECT_EQ(u32At(b, 0), 1114787u);
    EXPECT_EQ(textAt(b, 4, 20), std::string("sunsets-by-anna.scr\0", 20));
    EXPECT_EQ(b[259], 0);
    EXPECT_EQ(textAt(b, 260, 13), std::string("Twelve chars\0", 13));
    EXPECT_EQ(b[291], 0);
    auto back = decodeSetupTrailer(*bytes, 0);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, t);
}

TEST(SetupTrailer, FileNameOfFullWidthIsReadWhole) {
    // Both texts fill their fields, leaving no room for a closing zero. The decoder has to stop at
    // the field's width, or the name would run on into the title.
    SetupTrailer t{400, std::string(252, 'n') + ".scr", std::string(32, 't')};
    auto bytes = encodeSetupTrailer(t);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ((*bytes)[259], 'r');
    auto back = decodeSetupTrailer(*bytes, 0);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->SaverFileName.size(), 256u);
    EXPECT_EQ(back->SaverTitle.size(), 32u);
    // One character beyond the field is refused, not cut off.
    t.SaverFileName += "x";
    EXPECT_FALSE(encodeSetupTrailer(t).ok());
}

TEST(SetupExample, LayoutOfTheExampleFile) {
    SaverRecipe recipe;
    recipe.imageSize = 219136;
    recipe.pictureSizes = std::vector<std::size_t>(23, 37526);
    recipe.pictureSizes[0] = 21440;
    recipe.pictureSizes[1] = 57592;
    recipe.pictureSizes[22] = 37522;
    recipe.backgroundSize = 27513;
    auto saver = buildSaver(recipe);
    ASSERT_EQ(saver.size(), 1114485u);
    auto file = buildSetup(394240, saver, "sixteen-char.scr", "Twelve chars");
    ASSERT_EQ(file.size(), 1509027u);
    // The package size counts the saver file, trailer and marker: 1114485 + 292 + 10 = 1114787.
    EXPECT_EQ(u32At(file, 1509027 - 302), 1114787u);
    EXPECT_TRUE(isPackageMarker(std::span(file).subspan(1509027 - 10)));
    // This marker is the last 10 bytes of the saver file inside, directly before the installer's
    // 302 bytes. The file therefore holds two markers, and the installer's is the one at the very
    // end.
    EXPECT_TRUE(isPackageMarker(std::span(file).subspan(1509027 - 312, 10)));

    MemorySource source(file);
    auto header = readSetupHeader(source);
    ASSERT_TRUE(header.ok()) << header.error().message();
    EXPECT_EQ(header->trailer.SaverFileName, "sixteen-char.scr");
    EXPECT_EQ(header->trailer.SaverTitle, "Twelve chars");
    auto block = locateSaverFile(*header);
    ASSERT_TRUE(block.ok());
    // The start is the file size less the package size, 1509027 - 1114787 = 394240; the length is
    // the package size less 302.
    EXPECT_EQ(*block, (Block{394240, 1114485}));
    MemorySink out;
    ASSERT_TRUE(copyRange(source, *block, out, "saver file").ok());
    EXPECT_EQ(out.bytes(), saver);
    // The written-out saver finds its own package.
    MemorySource written(out.bytes());
    auto inner = readSaverHeader(written);
    ASSERT_TRUE(inner.ok());
    // The saver's own data size leaves out its program image: 1114485 - 219136 = 895349.
    EXPECT_EQ(inner->trailer.DataSize, 895349);
}

TEST(SetupPackage, PackageSizeOf302GivesAnEmptySaverFile) {
    // Only the trailer and marker follow the image, so the saver file is located right after it
    // with length 0, and that is no error.
    auto file = buildSetup(50, {});
    MemorySource source(file);
    auto header = readSetupHeader(source);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->trailer.PackageSize, 302);
    auto block = locateSaverFile(*header);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(*block, (Block{50, 0}));
}

// A saver file of a given size that is never read: enough to test the size limit.
class SizedSource final : public ByteSource {
  public:
    explicit SizedSource(std::uint64_t size) : size_(size) {}
    std::uint64_t size() const override { return size_; }

  private:
    // Each read fails with an Io error, which lets a test tell a refusal by size from a failure
    // during copying.
    Status readInside(std::uint64_t offset, std::span<std::uint8_t>,
                      std::string_view what) const override {
        return makeError(ErrorKind::Io, offset, std::string(what), "not readable");
    }
    std::uint64_t size_;
};

TEST(SetupPackage, WriterKeepsPackageSizeWithinItsSignedField) {
    const std::vector<std::uint8_t> image(16, 0);
    MemorySource imageSource(image);
    MemorySink sink;
    // The field is a signed 32-bit number that must also cover the 302 bytes after the saver file,
    // so the largest saver file is 0x7FFFFFFF - 302 bytes. The size is checked before anything is
    // written, which is why the sink stays empty.
    auto tooLarge = writeSetupFile(sink, imageSource, SizedSource(0x7FFFFFFFu - 302 + 1), "a.scr",
                                   "A", nullptr);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error().kind, ErrorKind::TooLarge);
    EXPECT_TRUE(sink.bytes().empty());
    // One byte less fits: the writer goes on and meets the unreadable source.
    auto fits =
        writeSetupFile(sink, imageSource, SizedSource(0x7FFFFFFFu - 302), "a.scr", "A", nullptr);
    ASSERT_FALSE(fits.ok());
    EXPECT_EQ(fits.error().kind, ErrorKind::Io);
}

TEST(SetupPackage, WriterProgressEndsAtTheFileSize) {
    const auto image = patternBytes(3000, 1), saver = patternBytes(5000, 2);
    MemorySource imageSource(image), saverSource(saver);
    MemorySink sink;
    // The callback receives a running total, so its last value must be the whole file: 3000 + 5000
    // + 302 = 8302 bytes.
    std::uint64_t last = 0;
    ASSERT_TRUE(
        writeSetupFile(sink, imageSource, saverSource, "a.scr", "A", [&](std::uint64_t done) {
            last = done;
        }).ok());
    EXPECT_EQ(last, sink.bytes().size());
}

}  // namespace
}  // namespace glimmer
