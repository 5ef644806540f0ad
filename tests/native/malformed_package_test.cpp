// Malformed saver and installer files: every one gives a clear error value, never a
// read past the data, an overflow or a huge allocation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <span>

#include "common/saver_package.h"
#include "common/setup_package.h"
#include "tests/native/package_fixtures.h"
#include "tests/native/whole_package_reads.h"

namespace glimmer {
namespace {

using testing::buildSaver;
using testing::buildSetup;
using testing::putU32At;
using testing::readWholeSaver;
using testing::readWholeSetup;
using testing::SaverRecipe;

// Five small blocks of different sizes follow a 40-byte image, so a reader that mixes up two sizes
// is less likely to pass. The small total also keeps the truncation tests, which rebuild the file
// for each length, quick.
SaverRecipe smallRecipe() {
    SaverRecipe recipe;
    recipe.imageSize = 40;
    recipe.pictureSizes = {5, 6, 7};
    recipe.backgroundSize = 4;
    recipe.soundSize = 3;
    return recipe;
}

// These positions count from the start of the trailer, so a test adds them to where the trailer
// lies in its file. Taking them from the field table keeps the tests in step with the layout.
constexpr std::size_t kImageCountAt = fieldNamed(kSaverTrailerFields, "ImageCount").at;
constexpr std::size_t kBackgroundOffsetAt = fieldNamed(kSaverTrailerFields, "BackgroundOffset").at;
constexpr std::size_t kBackgroundSizeAt = fieldNamed(kSaverTrailerFields, "BackgroundSize").at;
constexpr std::size_t kSoundSizeAt = fieldNamed(kSaverTrailerFields, "SoundSize").at;

// One way to damage a good file, with the error it must give. The change is a std::function
// because many of the lambdas capture positions worked out in the test.
struct Malformed {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> change;
    ErrorKind expected;
    std::optional<std::uint64_t> offset;  // none where no byte is at fault
};

// Runs each case against the same good file. `read` returns an error, or nothing when the whole
// file was read without complaint.
void expectRefusals(const std::vector<std::uint8_t>& good, std::span<const Malformed> cases,
                    std::optional<Error> (*read)(std::span<const std::uint8_t>)) {
    for (const Malformed& c : cases) {
        // Each case damages its own copy, so faults do not add up and the order of rows does not
        // matter.
        auto file = good;
        c.change(file);
        auto error = read(file);
        // Ends this helper at the first file that is wrongly accepted, since the lines below
        // dereference the error. The rows after it are then not run.
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->kind, c.expected) << c.name << ": " << error->message();
        // The position is checked as well as the kind, because many rows share OutOfRange and
        // differ only in which field is blamed.
        EXPECT_EQ(error->offset, c.offset) << c.name << ": " << error->message();
        EXPECT_FALSE(error->context.empty()) << c.name;
    }
}

TEST(MalformedSaver, TableOfFaults) {
    const auto good = buildSaver(smallRecipe());
    // The undamaged file must read without error; otherwise the refusals below would prove nothing
    // about the damage.
    ASSERT_FALSE(readWholeSaver(good).has_value());
    // The tail is the trailer followed by the marker, and both are found by counting back from the
    // end of the file. DataSize is the trailer's first field, so its faults are reported at
    // `trailer` itself.
    const std::size_t trailer = good.size() - kSaverTailSize;
    const std::size_t marker = good.size() - kMarkerSize;
    // The picture directory starts right after the 40-byte image. Each entry holds an offset and,
    // four bytes on, a size; a bad size is still reported at the start of its entry.
    const std::size_t dir = smallRecipe().imageSize;
    const std::size_t secondEntry = dir + kImageEntrySize;
    const std::size_t imageCount = trailer + kImageCountAt,
                      backgroundOffset = trailer + kBackgroundOffsetAt,
                      backgroundSize = trailer + kBackgroundSizeAt,
                      soundSize = trailer + kSoundSizeAt;
    // Fields are read as signed 32-bit numbers. Values with the top bit set, such as 0x80000000 or
    // 0xFFFFFFFF, are Negative, while 0x7FFFFFFF is the largest positive one and must give
    // OutOfRange; adding to it in 32 bits would overflow. Cutting the file down to its marker is
    // TooShort, as the marker is right but no trailer stands before it. The lambdas capture local
    // positions by reference, so they must run before this test returns.
    const Malformed cases[] = {
        {"shorter than the marker", [](auto& f) { f.resize(5); }, ErrorKind::NotAPackage, {}},
        {"empty", [](auto& f) { f.clear(); }, ErrorKind::NotAPackage, {}},
        {"marker in lower case", [](auto& f) { f[f.size() - kMarkerSize] = 'g'; },
         ErrorKind::NotAPackage, marker},
        {"marker only",
         [](auto& f) { f.erase(f.begin(), f.end() - kMarkerSize); },
         ErrorKind::TooShort,
         {}},
        {"DataSize larger than the file",
         [&](auto& f) { putU32At(f, trailer, static_cast<std::uint32_t>(f.size() + 1)); },
         ErrorKind::OutOfRange, trailer},
        {"DataSize below the tail",
         [&](auto& f) { putU32At(f, trailer, static_cast<std::uint32_t>(kSaverTailSize - 1)); },
         ErrorKind::OutOfRange, trailer},
        {"DataSize negative", [&](auto& f) { putU32At(f, trailer, 0x80000000u); },
         ErrorKind::Negative, trailer},
        {"ImageCount 0", [&](auto& f) { putU32At(f, imageCount, 0); }, ErrorKind::BadCount,
         imageCount},
        {"ImageCount two billion", [&](auto& f) { putU32At(f, imageCount, 2000000000u); },
         ErrorKind::BadCount, imageCount},
        {"ImageCount one too many", [&](auto& f) { putU32At(f, imageCount, 4 + 2); },
         ErrorKind::BadCount, imageCount},
        {"ImageCount negative", [&](auto& f) { putU32At(f, imageCount, 0xFFFFFFFFu); },
         ErrorKind::Negative, imageCount},
        {"ImageOffset past the end",
         [&](auto& f) { putU32At(f, dir, static_cast<std::uint32_t>(f.size())); },
         ErrorKind::OutOfRange, dir},
        {"ImageOffset negative", [&](auto& f) { putU32At(f, dir, 0xFFFFFFF0u); },
         ErrorKind::Negative, dir},
        {"ImageSize reaching past the end", [&](auto& f) { putU32At(f, dir + 4, 0x7FFFFFFFu); },
         ErrorKind::OutOfRange, dir},
        {"ImageSize 0", [&](auto& f) { putU32At(f, secondEntry + 4, 0); }, ErrorKind::OutOfRange,
         secondEntry},
        // A block counted from Dir is blamed on its size field, the one that reaches out.
        {"BackgroundOffset past the end",
         [&](auto& f) { putU32At(f, backgroundOffset, 0x7FFFFFFFu); }, ErrorKind::OutOfRange,
         backgroundSize},
        {"BackgroundSize past the end", [&](auto& f) { putU32At(f, backgroundSize, 100000); },
         ErrorKind::OutOfRange, backgroundSize},
        {"SoundSize past the end", [&](auto& f) { putU32At(f, soundSize, 0x7FFFFFFFu); },
         ErrorKind::OutOfRange, soundSize},
        {"SoundSize negative", [&](auto& f) { putU32At(f, soundSize, 0xFFFFFFFFu); },
         ErrorKind::Negative, soundSize},
    };
    expectRefusals(good, cases, readWholeSaver);
}

TEST(MalformedSetup, TableOfFaults) {
    // 30 bytes stand in for the installer program, followed by a complete saver and the
    // installer's own tail.
    const auto good = buildSetup(30, buildSaver(smallRecipe()));
    ASSERT_FALSE(readWholeSetup(good).has_value());
    const std::size_t trailer = good.size() - kSetupTailSize;
    // Cut to 30 bytes, the file is blamed where its marker would have to start. The upper-case row
    // changes the marker's last byte, yet the error still points at its first. "tail too short"
    // keeps the marker but loses the first byte of PackageSize, so there is no field to blame and
    // no offset.
    const Malformed cases[] = {
        {"bare executable", [](auto& f) { f.resize(30); }, ErrorKind::NotAPackage,
         30 - kMarkerSize},
        {"marker in upper case", [](auto& f) { f[f.size() - 1] = 'X'; }, ErrorKind::NotAPackage,
         good.size() - kMarkerSize},
        {"PackageSize below the tail",
         [&](auto& f) { putU32At(f, trailer, static_cast<std::uint32_t>(kSetupTailSize - 1)); },
         ErrorKind::OutOfRange, trailer},
        {"PackageSize 0", [&](auto& f) { putU32At(f, trailer, 0); }, ErrorKind::OutOfRange,
         trailer},
        {"PackageSize beyond the file",
         [&](auto& f) { putU32At(f, trailer, static_cast<std::uint32_t>(f.size() + 1)); },
         ErrorKind::OutOfRange, trailer},
        {"PackageSize negative", [&](auto& f) { putU32At(f, trailer, 0x80000001u); },
         ErrorKind::Negative, trailer},
        {"tail too short",
         [](auto& f) { f.erase(f.begin(), f.end() - (kSetupTailSize - 1)); },
         ErrorKind::TooShort,
         {}},
    };
    expectRefusals(good, cases, readWholeSetup);
}

TEST(MalformedSaver, EveryTruncationIsRefused) {
    const SaverRecipe recipe = smallRecipe();
    const auto good = buildSaver(recipe);
    // Stops one byte short of the full file. The marker sits at the very end, so even that loss
    // must be noticed.
    for (std::size_t length = 0; length < good.size(); ++length) {
        // The cast is there because iterator arithmetic takes a signed distance.
        std::vector<std::uint8_t> head(good.begin(), good.begin() + static_cast<long>(length));
        EXPECT_TRUE(readWholeSaver(head).has_value()) << "first " << length << " bytes";
    }
    // Cutting into the package from the front breaks DataSize or the absolute offsets.
    for (std::size_t cut = recipe.imageSize + 1; cut <= good.size(); ++cut) {
        // The first cut, 41 bytes, removes the image and the directory's first byte; the last
        // leaves an empty file. Cuts that end inside the image are not tried here.
        std::vector<std::uint8_t> tail(good.begin() + static_cast<long>(cut), good.end());
        EXPECT_TRUE(readWholeSaver(tail).has_value()) << "without the first " << cut << " bytes";
    }
}

TEST(MalformedSetup, EveryTruncationIsRefused) {
    const auto saver = buildSaver(smallRecipe());
    const auto good = buildSetup(30, saver);
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::vector<std::uint8_t> head(good.begin(), good.begin() + static_cast<long>(length));
        // A head that ends exactly after the inner saver ends with the marker too; its
        // "PackageSize" is then read from inside the saver's trailer.
        auto error = readWholeSetup(head);
        // The skip comes after the read on purpose: this length gets no verdict, but the reader
        // still has to get through it without crashing.
        if (length == 30 + saver.size()) continue;
        EXPECT_TRUE(error.has_value()) << "first " << length << " bytes";
    }
}

// Regression files: each file of tests/native/malformed/ is refused by the reader its
// name starts with ("saver-" or "setup-"), at the byte at fault.
TEST(MalformedFiles, RegressionFolderIsRefused) {
    struct Expected {
        ErrorKind kind;
        std::optional<std::uint64_t> offset;
    };
    // The offsets are absolute positions in each stored file. A new file in the folder needs a row
    // here with the same name.
    const std::map<std::string, Expected> expected = {
        {"saver-bare-executable.bin", {ErrorKind::NotAPackage, 90}},  // where a marker would be
        {"saver-datasize-beyond-file.bin", {ErrorKind::OutOfRange, 116}},  // the trailer
        {"saver-huge-imagecount.bin", {ErrorKind::BadCount, 120}},         // ImageCount
        {"saver-imageoffset-past-end.bin", {ErrorKind::OutOfRange, 100}},  // the first entry
        {"saver-lowercase-marker.bin", {ErrorKind::NotAPackage, 516}},     // the marker
        {"saver-sound-past-end.bin", {ErrorKind::OutOfRange, 140}},        // SoundSize
        {"setup-negative-packagesize.bin", {ErrorKind::Negative, 100}},    // the trailer
        {"setup-packagesize-301.bin", {ErrorKind::OutOfRange, 100}},
        {"setup-packagesize-beyond-file.bin", {ErrorKind::OutOfRange, 100}},
    };
    // GLIMMER_TEST_DATA must be defined as a path by the build. If the folder is missing, the
    // iterator throws and the test fails.
    const std::filesystem::path folder = std::filesystem::path(GLIMMER_TEST_DATA) / "malformed";
    std::size_t seen = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        // Binary mode matters on Windows, where text mode would turn CR LF into LF and shift the
        // offsets.
        std::ifstream in(item.path(), std::ios::binary);
        // The extra parentheses around the first argument are needed: without them this line would
        // declare a function instead of a vector.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        const std::string name = item.path().filename().string();
        std::optional<Error> error;
        if (name.rfind("saver-", 0) == 0)
            error = readWholeSaver(bytes);
        else if (name.rfind("setup-", 0) == 0)
            error = readWholeSetup(bytes);
        else
            continue;
        // Files with another prefix were skipped above and do not count.
        ++seen;
        ASSERT_TRUE(error.has_value()) << name;
        const auto row = expected.find(name);
        // A file without a row stops the test, and the message prints the error it gave, which
        // helps in writing the row. It must be an assertion because the row is dereferenced next.
        ASSERT_NE(row, expected.end()) << name << " needs a row: " << error->message();
        EXPECT_EQ(error->kind, row->second.kind) << name << ": " << error->message();
        EXPECT_EQ(error->offset, row->second.offset) << name << ": " << error->message();
    }
    // Each file counted had its own row, so a smaller count means that a row's file is gone from
    // the folder.
    EXPECT_EQ(seen, expected.size());
}

}  // namespace
}  // namespace glimmer
