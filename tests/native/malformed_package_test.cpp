// Malformed saver and installer files: every one gives a clear error value, never a
// read past the data, an overflow or a huge allocation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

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
using testing::SaverSpec;

SaverSpec smallSpec() {
    SaverSpec spec;
    spec.imageSize = 40;
    spec.pictureSizes = {5, 6, 7};
    spec.backgroundSize = 4;
    spec.soundSize = 3;
    return spec;
}

struct Malformed {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> change;
    ErrorKind expected;
};

TEST(MalformedSaver, TableOfFaults) {
    const auto good = buildSaver(smallSpec());
    ASSERT_FALSE(readWholeSaver(good).has_value());
    const std::size_t trailer = good.size() - 394;
    const std::size_t dir = 40;
    const Malformed cases[] = {
        {"shorter than the marker", [](auto& f) { f.resize(5); }, ErrorKind::NotAPackage},
        {"empty", [](auto& f) { f.clear(); }, ErrorKind::NotAPackage},
        {"marker in lower case", [](auto& f) { f[f.size() - 10] = 'g'; }, ErrorKind::NotAPackage},
        {"marker only", [](auto& f) { f.erase(f.begin(), f.end() - 10); }, ErrorKind::TooShort},
        {"DataSize larger than the file",
         [&](auto& f) { putU32At(f, trailer, static_cast<std::uint32_t>(f.size() + 1)); },
         ErrorKind::OutOfRange},
        {"DataSize below the tail", [&](auto& f) { putU32At(f, trailer, 393); },
         ErrorKind::OutOfRange},
        {"DataSize negative", [&](auto& f) { putU32At(f, trailer, 0x80000000u); },
         ErrorKind::Negative},
        {"ImageCount 0", [&](auto& f) { putU32At(f, trailer + 4, 0); }, ErrorKind::BadCount},
        {"ImageCount two billion", [&](auto& f) { putU32At(f, trailer + 4, 2000000000u); },
         ErrorKind::BadCount},
        {"ImageCount one too many", [&](auto& f) { putU32At(f, trailer + 4, 4 + 2); },
         ErrorKind::BadCount},
        {"ImageCount negative", [&](auto& f) { putU32At(f, trailer + 4, 0xFFFFFFFFu); },
         ErrorKind::Negative},
        {"ImageOffset past the end",
         [&](auto& f) { putU32At(f, dir, static_cast<std::uint32_t>(f.size())); },
         ErrorKind::OutOfRange},
        {"ImageOffset negative", [&](auto& f) { putU32At(f, dir, 0xFFFFFFF0u); },
         ErrorKind::Negative},
        {"ImageSize reaching past the end", [&](auto& f) { putU32At(f, dir + 4, 0x7FFFFFFFu); },
         ErrorKind::OutOfRange},
        {"ImageSize 0", [&](auto& f) { putU32At(f, dir + 16 + 4, 0); }, ErrorKind::OutOfRange},
        {"BackgroundOffset past the end", [&](auto& f) { putU32At(f, trailer + 12, 0x7FFFFFFFu); },
         ErrorKind::OutOfRange},
        {"BackgroundSize past the end", [&](auto& f) { putU32At(f, trailer + 16, 100000); },
         ErrorKind::OutOfRange},
        {"SoundSize past the end", [&](auto& f) { putU32At(f, trailer + 20, 0x7FFFFFFFu); },
         ErrorKind::OutOfRange},
        {"SoundSize negative", [&](auto& f) { putU32At(f, trailer + 20, 0xFFFFFFFFu); },
         ErrorKind::Negative},
    };
    for (const Malformed& c : cases) {
        auto file = good;
        c.change(file);
        auto error = readWholeSaver(file);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->kind, c.expected) << c.name << ": " << error->message();
        EXPECT_FALSE(error->context.empty()) << c.name;
    }
}

TEST(MalformedSetup, TableOfFaults) {
    const auto good = buildSetup(30, buildSaver(smallSpec()));
    ASSERT_FALSE(readWholeSetup(good).has_value());
    const std::size_t trailer = good.size() - 302;
    const Malformed cases[] = {
        {"bare executable", [](auto& f) { f.resize(30); }, ErrorKind::NotAPackage},
        {"marker in upper case", [](auto& f) { f[f.size() - 1] = 'X'; }, ErrorKind::NotAPackage},
        {"PackageSize below 302", [&](auto& f) { putU32At(f, trailer, 301); },
         ErrorKind::OutOfRange},
        {"PackageSize 0", [&](auto& f) { putU32At(f, trailer, 0); }, ErrorKind::OutOfRange},
        {"PackageSize beyond the file",
         [&](auto& f) { putU32At(f, trailer, static_cast<std::uint32_t>(f.size() + 1)); },
         ErrorKind::OutOfRange},
        {"PackageSize negative", [&](auto& f) { putU32At(f, trailer, 0x80000001u); },
         ErrorKind::Negative},
        {"tail too short", [](auto& f) { f.erase(f.begin(), f.end() - 301); }, ErrorKind::TooShort},
    };
    for (const Malformed& c : cases) {
        auto file = good;
        c.change(file);
        auto error = readWholeSetup(file);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->kind, c.expected) << c.name << ": " << error->message();
    }
}

TEST(MalformedSaver, EveryTruncationIsRefused) {
    const SaverSpec spec = smallSpec();
    const auto good = buildSaver(spec);
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::vector<std::uint8_t> head(good.begin(), good.begin() + static_cast<long>(length));
        EXPECT_TRUE(readWholeSaver(head).has_value()) << "first " << length << " bytes";
    }
    // Cutting into the package from the front breaks DataSize or the absolute offsets.
    for (std::size_t cut = spec.imageSize + 1; cut <= good.size(); ++cut) {
        std::vector<std::uint8_t> tail(good.begin() + static_cast<long>(cut), good.end());
        EXPECT_TRUE(readWholeSaver(tail).has_value()) << "without the first " << cut << " bytes";
    }
}

TEST(MalformedSetup, EveryTruncationIsRefused) {
    const auto saver = buildSaver(smallSpec());
    const auto good = buildSetup(30, saver);
    for (std::size_t length = 0; length < good.size(); ++length) {
        std::vector<std::uint8_t> head(good.begin(), good.begin() + static_cast<long>(length));
        // A head that ends exactly after the inner saver ends with the marker too; its
        // "PackageSize" is then read from inside the saver's trailer.
        auto error = readWholeSetup(head);
        if (length == 30 + saver.size()) continue;
        EXPECT_TRUE(error.has_value()) << "first " << length << " bytes";
    }
}

// Regression files: each file of tests/native/malformed/ is refused by the reader its
// name starts with ("saver-" or "setup-").
TEST(MalformedFiles, RegressionFolderIsRefused) {
    const std::filesystem::path folder = std::filesystem::path(GLIMMER_TEST_DATA) / "malformed";
    int seen = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(item.path(), std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        const std::string name = item.path().filename().string();
        if (name.rfind("saver-", 0) == 0)
            EXPECT_TRUE(readWholeSaver(bytes).has_value()) << name;
        else if (name.rfind("setup-", 0) == 0)
            EXPECT_TRUE(readWholeSetup(bytes).has_value()) << name;
        else
            continue;
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace glimmer
