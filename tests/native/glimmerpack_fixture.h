// glimmerpack run as a whole, as a user would, on small fixture files in a temporary
// folder of its own per test: the bare images where the tool looks for them, real
// pictures of three kinds, a background and a sound.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/native/package_fixtures.h"
#include "tests/native/test_directory.h"
#include "tools/media/pictures.h"
#include "tools/glimmerpack/commands.h"

namespace glimmerpack {

namespace fs = std::filesystem;
using glimmer::testing::patternBytes;
using glimmer::testing::u32At;
using Bytes = std::vector<std::uint8_t>;

// Gives an empty vector when the file cannot be opened, with no error of its own, so a missing
// file shows up only when its bytes are compared. Binary mode keeps line ends as they are on
// Windows.
inline Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces a file that is already there. The folder must exist, as ofstream does not create it,
// and a failed write is not reported.
inline void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Writes the head over the start of the pattern, so `size` must be at least the length of the
// head; nothing checks this. withHead("RIFF", 90, 7) gives 90 bytes, the last 86 of them pattern.
inline Bytes withHead(std::string_view head, std::size_t size, std::uint8_t seed) {
    Bytes bytes = patternBytes(size, seed);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

// Tests give names to at() and arguments to run(), then look at out_, err_ and the files.
class GlimmerpackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = glimmer::testing::freshTestDirectory("glimmerpack-test-");
        // The images lie in win64/bin, reached from exeDir by going up two folders and down again.
        // This layout is what lets saverArgs do without --image.
        fs::create_directories(dir_ / "tool" / "bin");
        fs::create_directories(dir_ / "win64" / "bin");
        env_.exeDir = dir_ / "tool" / "bin";
        // Length and seed differ between the two images, so one taken for the other is noticed.
        saverImage_ = patternBytes(3000, 1);
        setupImage_ = patternBytes(2000, 2);
        writeFile(dir_ / "win64" / "bin" / "saver.exe", saverImage_);
        writeFile(dir_ / "win64" / "bin" / "setup.exe", setupImage_);
        // Real pictures: each passes the saver's own checks.
        bmp_ = media::encode(media::Bmp{media::Canvas::solid(8, 6, {200, 10, 10})});
        jpg_ = media::encode(media::Jpeg{media::Canvas::solid(16, 16, {10, 200, 10})});
        gif_ = media::encode(
            media::Gif{media::Canvas::solid(5, 5, {0, 0, 255}), {{0, 0, 0}, {0, 0, 255}}, {}});
        background_ = media::encode(media::Bmp{media::Canvas::solid(4, 4, {9, 9, 9})});
        // Pattern bytes behind a RIFF head, not a sound that could be played.
        wav_ = withHead("RIFF", 90, 7);
        writeFile(dir_ / "one.bmp", bmp_);
        writeFile(dir_ / "two.JPG", jpg_);
        writeFile(dir_ / "three.gif", gif_);
        writeFile(dir_ / "tile.bmp", background_);
        writeFile(dir_ / "chime.wav", wav_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path at(const std::string& name) const { return dir_ / name; }

    // Takes the arguments without a program name and returns the exit code. Both streams are
    // emptied first, so messages must be looked at before the next run.
    int run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return runGlimmerpack(args, env_, out_, err_);
    }

    // The first three elements are the command, -o and the output; a test that takes over only the
    // settings cuts off exactly these. The expected files and saver.ini text in the extract tests
    // follow from the values here, so the two must change together.
    std::vector<std::string> saverArgs(const std::string& output) {
        return {"saver",
                "-o",
                at(output).string(),
                "--title",
                "Caf\xC3\xA9 \xE2\x82\xAC",
                "--description",
                "First\nSecond",
                "--url",
                "https://example.org/",
                "--seconds",
                "7",
                "--stretch",
                "--gradient",
                "#102030",
                "#405060",
                "--background",
                at("tile.bmp").string(),
                "--sound",
                at("chime.wav").string(),
                at("one.bmp").string(),
                at("two.JPG").string(),
                at("three.gif").string()};
    }

    // Set anew for each test, because the framework creates a new fixture object for every one.
    fs::path dir_;
    ToolEnv env_;
    Bytes saverImage_, setupImage_, bmp_, jpg_, gif_, background_, wav_;
    std::ostringstream out_, err_;
};

}  // namespace glimmerpack
