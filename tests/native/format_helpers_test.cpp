/*
 * Checks the small building blocks that the package readers and writers share: marker and
 * extension tests, bounded reads, file sinks and error texts. Reads go through a source that
 * either fills the whole buffer or returns an error, and copying moves a block from a source to a
 * sink in chunks. The file tests work in named folders under the system's temporary directory, and
 * they close a sink before the same path is opened for reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/block_types.h"
#include "common/byte_source.h"
#include "common/package_marker.h"
#include "tests/native/package_fixtures.h"

namespace glimmer {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(PackageMarker, ExactTextLetterCaseIncluded) {
    EXPECT_TRUE(isPackageMarker(bytesOf("Glimmerbox")));
    EXPECT_FALSE(isPackageMarker(bytesOf("glimmerbox")));
    EXPECT_FALSE(isPackageMarker(bytesOf("GlimmerBox")));
    EXPECT_FALSE(isPackageMarker(bytesOf("GLIMMERBOX")));
    EXPECT_FALSE(isPackageMarker(bytesOf("Glimmerbo")));
    // The length is given because a string_view made from the bare literal would stop at the NUL
    // and compare equal to the marker.
    EXPECT_FALSE(isPackageMarker(bytesOf(std::string_view("Glimmerbox\0", 11))));
}

TEST(PictureType, ByExtensionIgnoringCase) {
    struct Case {
        const char* ext;
        std::optional<PictureType> type;
    } cases[] = {
        {".bmp", PictureType::Bitmap},
        {".BMP", PictureType::Bitmap},
        {".ico", PictureType::Icon},
        {".wmf", PictureType::Metafile},
        {".EMF", PictureType::EnhancedMetafile},
        {".jpg", PictureType::Jpeg},
        {".JPG", PictureType::Jpeg},
        {".jpeg", PictureType::Jpeg},
        {".JpEg", PictureType::Jpeg},
        {".gif", PictureType::Gif},
        {"gif", std::nullopt},
        {".png", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {".jpgx", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(pictureTypeFromExtension(c.ext), c.type) << c.ext;
}

// Unlike picture types, sound extensions are compared with their letter case, so .WAV is not
// played although it names the same format.
TEST(SoundExtension, ExactlyThreeLowerCase) {
    for (const char* ext : {".mid", ".mp3", ".wav"}) EXPECT_TRUE(isPlayedSoundExtension(ext));
    for (const char* ext : {".WAV", ".Mid", ".ogg", "", "wav", ".wav "})
        EXPECT_FALSE(isPlayedSoundExtension(ext)) << ext;
}

TEST(ByteSource, ReadsAreBoundsChecked) {
    auto data = bytesOf("0123456789");
    MemorySource source(data);
    std::array<std::uint8_t, 4> out{};
    // Four bytes from offset 6 end exactly at the source's size of 10, which is allowed; from
    // offset 7 they would end at 11.
    EXPECT_TRUE(source.read(6, out, "x").ok());
    EXPECT_EQ(out[0], '6');
    auto past = source.read(7, out, "tail");
    ASSERT_FALSE(past.ok());
    EXPECT_EQ(past.error().kind, ErrorKind::TooShort);
    EXPECT_EQ(past.error().message().rfind("offset 7: tail: file too short", 0), 0u);
    // Offset plus length wraps here: 2^64 - 2 plus 4 is 2, which would pass a plain comparison of
    // the sum with the size. The block below wraps in the same way, to 1.
    EXPECT_FALSE(source.read(~std::uint64_t{0} - 1, out, "overflow").ok());
    EXPECT_FALSE(readBlock(source, Block{~std::uint64_t{0}, 2}, "huge").ok());
}

TEST(ByteSource, FileSourceAndCopyInChunks) {
    auto dir = std::filesystem::temp_directory_path() / "glimmer-byte-source-test";
    std::filesystem::create_directories(dir);
    auto path = dir / "data.bin";
    // Leaving out the first 10 bytes gives 3 * kCopyChunk + 7 to copy, so the progress callback
    // runs for three full chunks and once more for the last 7 bytes.
    auto data = testing::patternBytes(3 * kCopyChunk + 17, 5);
    {
        auto sink = FileSink::create(path);
        ASSERT_TRUE(sink.ok());
        ASSERT_TRUE((*sink)->write(data).ok());
        ASSERT_TRUE((*sink)->close().ok());
    }
    auto source = FileSource::open(path);
    ASSERT_TRUE(source.ok());
    EXPECT_EQ((*source)->size(), data.size());
    MemorySink copy;
    int chunks = 0;
    ASSERT_TRUE(copyRange(**source, Block{10, data.size() - 10}, copy, "copy", [&](std::uint64_t) {
                    ++chunks;
                }).ok());
    EXPECT_EQ(chunks, 4);
    EXPECT_TRUE(std::equal(copy.bytes().begin(), copy.bytes().end(), data.begin() + 10));
    // The length is that of the whole file, so from offset 10 the block ends 10 bytes past the
    // end.
    EXPECT_FALSE(copyRange(**source, Block{10, data.size()}, copy, "copy").ok());
    EXPECT_FALSE(FileSource::open(dir / "missing.bin").ok());
    // A directory must be refused at opening, not at the first read.
    EXPECT_FALSE(FileSource::open(dir).ok());
    std::filesystem::remove_all(dir);
}

// A new file is made where none was or an empty one is; a file with bytes is refused
// and keeps them.
TEST(ByteSource, CreateNewTakesNoFileThatHoldsBytes) {
    auto dir = std::filesystem::temp_directory_path() / "glimmer-create-new-test";
    // Files left by a run that stopped early would hold bytes, and createNew would then refuse
    // new.bin.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto earlier = testing::patternBytes(9, 1);
    {
        auto sink = FileSink::create(dir / "earlier.bin");
        ASSERT_TRUE(sink.ok());
        ASSERT_TRUE((*sink)->write(earlier).ok());
        ASSERT_TRUE((*sink)->close().ok());
        // Nothing is written to this sink, so the path exists with no bytes for the second case of
        // the loop below.
        ASSERT_TRUE(FileSink::create(dir / "empty.bin").ok());
    }
    const auto refused = FileSink::createNew(dir / "earlier.bin");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message().find("already exists"), std::string::npos);
    auto kept = FileSource::open(dir / "earlier.bin");
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(*readBlock(**kept, Block{0, (*kept)->size()}, "kept"), earlier);
    for (const char* name : {"new.bin", "empty.bin"}) {
        auto sink = FileSink::createNew(dir / name);
        ASSERT_TRUE(sink.ok()) << name;
        ASSERT_TRUE((*sink)->write(earlier).ok());
        // The second write must go after the first, not over it: 9 + 9 bytes give the 18 checked
        // below.
        ASSERT_TRUE((*sink)->write(earlier).ok());
        ASSERT_TRUE((*sink)->close().ok());
        auto made = FileSource::open(dir / name);
        ASSERT_TRUE(made.ok());
        EXPECT_EQ((*made)->size(), 2 * earlier.size()) << name;
    }
    std::filesystem::remove_all(dir);
}

// The text is built as offset, context, kind and detail, and a part that is absent takes its
// separator with it. BadOption differs: its detail stands in place of the kind's text, without
// brackets.
TEST(ErrorMessage, CarriesOffsetContextAndKind) {
    struct Case {
        Error error;
        const char* message;
    };
    const Case cases[] = {
        {makeError(ErrorKind::TooShort, 1114091, "trailer"),
         "offset 1114091: trailer: file too short"},
        // Byte 0 is a place like any other.
        {makeError(ErrorKind::NotAPackage, 0, "marker"),
         "offset 0: marker: not a package or corrupted (marker missing)"},
        {makeError(ErrorKind::Io, std::nullopt, "installation", "cannot replace the target"),
         "installation: input/output error (cannot replace the target)"},
        // A refused command line reads as its own sentence.
        {makeError(ErrorKind::BadOption, std::nullopt, "--seconds", "0 is not a whole number"),
         "--seconds: 0 is not a whole number"},
        {makeError(ErrorKind::BadOption, std::nullopt, "", "unknown option -x"),
         "unknown option -x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error.message(), c.message);
}

}  // namespace
}  // namespace glimmer
