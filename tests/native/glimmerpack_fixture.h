// glimmerpack run as a whole, as a user would, on small fixture files in a temporary
// folder of its own per test: the bare images where the tool looks for them, pictures
// of each kind with the bytes their type starts with, a background and a sound.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/native/package_fixtures.h"
#include "tools/glimmerpack/commands.h"

namespace glimmerpack {

namespace fs = std::filesystem;
using glimmer::testing::patternBytes;
using glimmer::testing::u32At;
using Bytes = std::vector<std::uint8_t>;

inline Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline Bytes withHead(std::string_view head, std::size_t size, std::uint8_t seed) {
    Bytes bytes = patternBytes(size, seed);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

class GlimmerpackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("glimmerpack-test-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "tool" / "bin");
        fs::create_directories(dir_ / "win64" / "bin");
        env_.exeDir = dir_ / "tool" / "bin";
        saverImage_ = patternBytes(3000, 1);
        setupImage_ = patternBytes(2000, 2);
        writeFile(dir_ / "win64" / "bin" / "saver.exe", saverImage_);
        writeFile(dir_ / "win64" / "bin" / "setup.exe", setupImage_);
        bmp_ = withHead("BM", 300, 3);
        jpg_ = withHead("\xFF\xD8", 500, 4);
        gif_ = withHead("GIF89a", 200, 5);
        background_ = withHead("BM", 120, 6);
        wav_ = withHead("RIFF", 90, 7);
        writeFile(dir_ / "one.bmp", bmp_);
        writeFile(dir_ / "two.JPG", jpg_);
        writeFile(dir_ / "three.gif", gif_);
        writeFile(dir_ / "tile.bmp", background_);
        writeFile(dir_ / "chime.wav", wav_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path at(const std::string& name) const { return dir_ / name; }

    int run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return runGlimmerpack(args, env_, out_, err_);
    }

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

    fs::path dir_;
    ToolEnv env_;
    Bytes saverImage_, setupImage_, bmp_, jpg_, gif_, background_, wav_;
    std::ostringstream out_, err_;
};

}  // namespace glimmerpack
