// glimmerpack run as a whole on small fixture files in a temporary folder.
#include <gtest/gtest.h>

#include "glimmer_version.h"

#include "common/package_marker.h"
#include "common/saver_package.h"
#include "common/setup_package.h"
#include "tests/native/glimmerpack_fixture.h"
#include "tests/native/package_fixtures.h"
#include "tests/native/pe_image_fixture.h"
#include "tests/native/signing_fixture.h"
#include "tools/media/pictures.h"
#include "tools/glimmerpack/commands.h"

namespace glimmerpack {
namespace {

// The file is the bare image, the picture table, the pictures, the background, the sound and a
// 394-byte trailer, in that order. Assembling it here without the program's own writer matters: a
// mistake shared by writer and reader would pass a test that only wrote a file and read it back.
// The readers are tried at the end, on the same bytes.
TEST_F(GlimmerpackTest, SaverIsLaidOutByteForByte) {
    ASSERT_EQ(run(saverArgs("my.scr")), kExitOk) << err_.str();
    const Bytes file = readFile(at("my.scr"));
    // The expected file, assembled by hand from the writing algorithm.
    Bytes expected = saverImage_;
    const std::uint32_t pictureBytes =
        static_cast<std::uint32_t>(bmp_.size() + jpg_.size() + gif_.size());
    const auto backgroundBytes = static_cast<std::uint32_t>(background_.size());
    // Picture offsets count from the start of the file: 3000 bytes of image and three entries of
    // 16 bytes put the first picture at 3048. A later picture starts where the one before it ends,
    // with no padding between.
    std::uint32_t offset = 3000 + 3 * 16;
    for (auto [size, ext] : {std::pair{bmp_.size(), ".bmp"}, {jpg_.size(), ".jpg"},
                             {gif_.size(), ".gif"}}) {
        // An entry is the offset at 0, the size at 4 and the extension from 8. The bytes from 12
        // on stay 0, so a four-character extension is still followed by a NUL.
        Bytes entry(16, 0);
        glimmer::testing::putU32At(entry, 0, offset);
        glimmer::testing::putU32At(entry, 4, static_cast<std::uint32_t>(size));
        std::copy(ext, ext + 4, entry.begin() + 8);
        expected.insert(expected.end(), entry.begin(), entry.end());
        offset += static_cast<std::uint32_t>(size);
    }
    for (const Bytes* block : {&bmp_, &jpg_, &gif_, &background_, &wav_})
        expected.insert(expected.end(), block->begin(), block->end());
    ASSERT_EQ(file.size(), expected.size() + 394);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin()));
    // t is where the trailer starts, and the numbers added to it below are the trailer's field
    // offsets. All of them are part of the file format, so a changed one means that existing files
    // no longer read.
    const std::size_t t = expected.size();
    // DataSize covers everything after the image: 48 bytes of table, the pictures, the background,
    // 90 bytes of sound and the trailer's own 394. Subtracting it from the file size gives the
    // place where the package starts.
    EXPECT_EQ(u32At(file, t + 0), 48u + pictureBytes + backgroundBytes + 90 + 394);  // DataSize
    EXPECT_EQ(u32At(file, t + 4), 3u);
    EXPECT_EQ(u32At(file, t + 8), 7u);
    // The background's offset counts from the start of the package, not of the file as the picture
    // offsets do, so the 3000 bytes of the image are not part of it.
    EXPECT_EQ(u32At(file, t + 12), 48u + pictureBytes);
    EXPECT_EQ(u32At(file, t + 16), backgroundBytes);
    EXPECT_EQ(u32At(file, t + 20), 90u);
    EXPECT_EQ(u32At(file, t + 24), 0x00302010u);
    EXPECT_EQ(u32At(file, t + 28), 0x00605040u);
    EXPECT_EQ(file[t + 32], 1);
    EXPECT_EQ(file[t + 33], 1);
    EXPECT_EQ(file[t + 34], 0);
    // Text is stored in Windows-1252, one byte a character, whatever encoding the command line
    // used. The explicit length keeps the trailing NULs in the comparison; without it the string
    // would end at the first of them.
    EXPECT_EQ(glimmer::testing::textAt(file, t + 35, 8), std::string("Caf\xE9 \x80\0\0", 8));
    EXPECT_EQ(glimmer::testing::textAt(file, t + 67, 14), std::string("First\r\nSecond\0", 14));
    EXPECT_EQ(glimmer::testing::textAt(file, t + 371, 5), std::string(".wav\0", 5));
    EXPECT_EQ(glimmer::testing::textAt(file, t + 376, 5), std::string(".bmp\0", 5));
    EXPECT_EQ(glimmer::testing::textAt(file, t + 381, 3), std::string(3, '\0'));
    // The marker fills the trailer's last ten bytes, from t + 384 to t + 394, which are also the
    // last bytes of the file.
    EXPECT_TRUE(glimmer::isPackageMarker(std::span(file).subspan(file.size() - 10)));

    // And read back with the common readers.
    glimmer::MemorySource source(file);
    auto index = glimmer::indexSaverFile(source);
    ASSERT_TRUE(index.ok()) << index.error().message();
    EXPECT_EQ(index->entries[1].ImageExt, ".jpg");
    EXPECT_EQ(*glimmer::readBlock(source, index->pictures[2], "p"), gif_);
    EXPECT_EQ(*glimmer::readBlock(source, *index->sound, "s"), wav_);
    EXPECT_TRUE(glimmer::soundIsPlayed(index->header.trailer));
}

// The installer is the bare setup image, the saver file byte for byte, and a trailer of 302 bytes.
// PackageSize counts the saver and that trailer but not the image. Without further options the
// installed name is the last part of the saver's path and the title comes from the saver's own
// trailer.
TEST_F(GlimmerpackTest, InstallerCarriesTheSaverUnchanged) {
    ASSERT_EQ(run(saverArgs("Sunsets.scr")), kExitOk) << err_.str();
    ASSERT_EQ(
        run({"setup", "-o", at("install.exe").string(), "--saver", at("Sunsets.scr").string()}),
        kExitOk)
        << err_.str();
    const Bytes saver = readFile(at("Sunsets.scr"));
    const Bytes file = readFile(at("install.exe"));
    ASSERT_EQ(file.size(), 2000 + saver.size() + 302);
    EXPECT_TRUE(std::equal(setupImage_.begin(), setupImage_.end(), file.begin()));
    glimmer::MemorySource source(file);
    auto header = glimmer::readSetupHeader(source);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->trailer.PackageSize, static_cast<std::int32_t>(saver.size() + 302));
    EXPECT_EQ(header->trailer.SaverFileName, "Sunsets.scr");
    EXPECT_EQ(header->trailer.SaverTitle, "Caf\xE9 \x80");  // the saver's Title bytes
    auto block = glimmer::locateSaverFile(*header);
    ASSERT_TRUE(block.ok());
    EXPECT_EQ(*glimmer::readBlock(source, *block, "saver"), saver);

    // With --name and --title given, both defaults give way, while the saver inside is the same
    // file as before.
    ASSERT_EQ(run({"setup", "-o", at("install2.exe").string(), "--saver",
                   at("Sunsets.scr").string(), "--name", "Other.scr", "--title", "Setup title"}),
              kExitOk)
        << err_.str();
    const Bytes file2 = readFile(at("install2.exe"));
    glimmer::MemorySource second(file2);
    auto header2 = glimmer::readSetupHeader(second);
    ASSERT_TRUE(header2.ok());
    EXPECT_EQ(header2->trailer.SaverFileName, "Other.scr");
    EXPECT_EQ(header2->trailer.SaverTitle, "Setup title");
}

// A refused command must not touch the file already at the output path. The cases share that path,
// so the bytes are compared after each one and a failure is reported beside the case that caused
// it. The bad inputs are prepared first: an empty picture, one cut after 30 bytes, a text file
// named as a picture, and a saver that is no package.
TEST_F(GlimmerpackTest, RefusalsLeaveAnEarlierFileUntouched) {
    const Bytes earlier = patternBytes(77, 9);
    writeFile(at("out.scr"), earlier);
    writeFile(at("empty.jpg"), {});
    writeFile(at("notasaver.scr"), patternBytes(1000, 3));
    writeFile(at("image.exe"), saverImage_);
    writeFile(at("notes.png"), {'n', 'o', 't', 'e', 's'});
    writeFile(at("cut.jpg"), Bytes(jpg_.begin(), jpg_.begin() + 30));
    const std::string out = at("out.scr").string();
    const std::string pic = at("one.bmp").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"saver", "-o", out, "--title", "T", at("notes.png").string()},
         "notes.png: not a picture of an accepted kind"},
        {{"saver", "-o", out, "--title", "T", "--sound", at("one.bmp").string(), pic},
         "unknown sound type"},
        {{"saver", "-o", out, "--title", std::string(33, 't'), pic}, "title: 33 characters"},
        {{"saver", "-o", out, "--title", "\xE4\xB8\xAD", pic}, "not in Windows-1252"},
        {{"saver", "-o", out, "--title", "T", "--url", std::string(102, 'u'), pic}, "url: 102"},
        {{"saver", "-o", out, "--title", "T", "--description", std::string(203, 'd'), pic},
         "description: 203"},
        {{"saver", "-o", out, "--title", "T", at("missing.bmp").string()}, "cannot read"},
        {{"saver", "-o", out, "--title", "T", at("empty.jpg").string()}, "empty file"},
        {{"saver", "-o", out, "--title", "T", at("cut.jpg").string()},
         "cut.jpg: offset"},
        {{"saver", "-o", out, "--title", "T", "--background", at("notes.png").string(), pic},
         "notes.png: not a picture of an accepted kind"},

        {{"saver", "-o", out, "--title", "T", "--description", "a\tb", pic},
         "description: holds a control character"},
        {{"saver", "-o", out, "--title", "T", "--description", "a\rb", pic},
         "description: line breaks must be CR LF"},
        {{"saver", "-o", out, "--title", "T", "--image", at("nope.exe").string(), pic},
         "cannot open"},
        {{"saver", "-o", out, "--title", "T"}, "no pictures"},
        {{"setup", "-o", out, "--saver", at("notasaver.scr").string()}, "not a valid saver file"},
        {{"setup", "-o", out, "--saver", at("missing.scr").string()}, "cannot read"},
    };
    for (const Case& c : cases) {
        // Either failing exit code will do here, since some of these commands are refused for
        // their options and others for their files. What tells the cases apart is the message,
        // searched as a part of the text because full paths stand around it.
        EXPECT_NE(run(c.args), kExitOk) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos)
            << "wanted \"" << c.message << "\" in: " << err_.str();
        EXPECT_EQ(readFile(at("out.scr")), earlier) << c.message;
    }
    // A saver whose name is not usable needs --name; bad names are refused.
    ASSERT_EQ(run(saverArgs("good.scr")), kExitOk) << err_.str();
    // The copy has the same valid contents under another extension, so the refusal can come from
    // the name alone.
    fs::copy_file(at("good.scr"), at("good.exe"));
    EXPECT_EQ(run({"setup", "-o", out, "--saver", at("good.exe").string()}), kExitFailed);
    EXPECT_NE(err_.str().find("must end in .scr (pass --name)"), std::string::npos) << err_.str();
    EXPECT_EQ(run({"setup", "-o", out, "--saver", at("good.scr").string(), "--title", ""}),
              kExitFailed);
    EXPECT_NE(err_.str().find("title: must not be empty"), std::string::npos) << err_.str();
    // The name is later used to create a file on the user's machine, so it must be a plain file
    // name: separators of both kinds, a drive, a colon inside the name and the parent folder are
    // all refused.
    for (const char* name : {"..\\evil.scr", "C:\\x.scr", "a/b.scr", "..", "x:y.scr"}) {
        EXPECT_EQ(run({"setup", "-o", out, "--saver", at("good.scr").string(), "--name", name}),
                  kExitFailed)
            << name;
    }
    EXPECT_EQ(readFile(at("out.scr")), earlier);
    // No temporary file is left behind.
    for (const auto& item : fs::directory_iterator(dir_))
        EXPECT_EQ(item.path().string().find(".tmp"), std::string::npos) << item.path();
}

// The earlier file has 10 bytes and the bare image alone 3000, so a size above 3000 shows that the
// new file took its place.
TEST_F(GlimmerpackTest, OutputReplacesAnEarlierFileWhenComplete) {
    writeFile(at("out.scr"), patternBytes(10, 1));
    ASSERT_EQ(run(saverArgs("out.scr")), kExitOk) << err_.str();
    EXPECT_GT(readFile(at("out.scr")).size(), 3000u);
}

TEST_F(GlimmerpackTest, DefaultImageIsMissing) {
    // Without --image the command falls back to this path beside the program, so removing the file
    // must end in an error that names the place, with no output made.
    fs::remove(dir_ / "win64" / "bin" / "saver.exe");
    EXPECT_EQ(run({"saver", "-o", at("o.scr").string(), "--title", "T", at("one.bmp").string()}),
              kExitFailed);
    EXPECT_NE(err_.str().find("no bare saver.exe at"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(at("o.scr")));
}

TEST_F(GlimmerpackTest, InspectGoodFiles) {
    ASSERT_EQ(run(saverArgs("good.scr")), kExitOk);
    EXPECT_EQ(run({"inspect", at("good.scr").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("no faults"), std::string::npos);
    // Pictures are numbered from 0, so picture 1 is the JPEG. The bitmap before it has 300 bytes,
    // which puts it at 3048 + 300 = 3348.
    const std::string jpegLine = "picture 1: " + std::to_string(jpg_.size()) + " bytes at " +
                                 std::to_string(3048 + bmp_.size()) + ", \".jpg\" (JPEG)";
    EXPECT_NE(out_.str().find(jpegLine), std::string::npos) << out_.str();
    // Bytes outside ASCII are printed as escapes, so the output does not depend on the console's
    // code page.
    EXPECT_NE(out_.str().find("Title               \"Caf\\xE9 \\x80\""), std::string::npos);
    ASSERT_EQ(run({"setup", "-o", at("i.exe").string(), "--saver", at("good.scr").string()}),
              kExitOk);
    EXPECT_EQ(run({"inspect", at("i.exe").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("installer package"), std::string::npos);
    EXPECT_NE(out_.str().find("  saver package"), std::string::npos);
}

// Keep proportions is bit 0 of the byte after BackgroundExt, which files written without
// it hold as 0: they read and inspect as before, with the setting off.
TEST_F(GlimmerpackTest, KeepProportionsIsBitZeroOfByte381) {
    // Both values go through the same checks, so the test fails as well if the bit is set without
    // the option or if Stretch changes along with it.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        std::vector<std::string> args = saverArgs("keep.scr");
        // Position 1 is just behind the subcommand, which must stay the first argument.
        if (keep) args.insert(args.begin() + 1, "--keep-proportions");
        ASSERT_EQ(run(args), kExitOk) << err_.str();
        const Bytes file = readFile(at("keep.scr"));
        const std::size_t t = file.size() - 394;
        // The two bytes after the setting are compared too and must stay 0. The length of 3 is
        // needed because the expected text holds NULs.
        EXPECT_EQ(glimmer::testing::textAt(file, t + 381, 3),
                  std::string(keep ? "\x01\0\0" : "\0\0\0", 3));
        glimmer::MemorySource source(file);
        auto header = glimmer::readSaverHeader(source);
        ASSERT_TRUE(header.ok());
        EXPECT_EQ(header->trailer.KeepProportions, keep);
        EXPECT_TRUE(header->trailer.Stretch) << "the settings are independent";
        EXPECT_EQ(run({"inspect", at("keep.scr").string()}), kExitOk) << err_.str();
        EXPECT_NE(out_.str().find(keep ? "KeepProportions     1\n" : "KeepProportions     0\n"),
                  std::string::npos)
            << out_.str();
    }
}

// Layouts without a background or a sound, and a saver whose description holds the
// marker text where an installer keeps its inner saver's marker.
TEST_F(GlimmerpackTest, InspectTellsLayoutsAndPackageKindsApart) {
    const std::string pic = at("one.bmp").string();
    // With neither a background nor a sound, the trailer follows directly on the last picture. The
    // second saver has a sound alone, which must then be found without a background in front of
    // it.
    ASSERT_EQ(run({"saver", "-o", at("plain.scr").string(), "--title", "T", pic}), kExitOk);
    EXPECT_EQ(run({"inspect", at("plain.scr").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("background: none"), std::string::npos);
    EXPECT_NE(out_.str().find("sound: none"), std::string::npos);
    ASSERT_EQ(run({"saver", "-o", at("sound.scr").string(), "--title", "T", "--sound",
                   at("chime.wav").string(), pic}),
              kExitOk);
    EXPECT_EQ(run({"inspect", at("sound.scr").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("background: none"), std::string::npos);
    EXPECT_NE(out_.str().find("sound: 90 bytes"), std::string::npos) << out_.str();

    // Description bytes 15 to 24 sit 312 bytes before the end of a saver file.
    ASSERT_EQ(run({"saver", "-o", at("marker.scr").string(), "--title", "T", "--description",
                   "A screen saver Glimmerbox edition", pic}),
              kExitOk);
    EXPECT_EQ(run({"inspect", at("marker.scr").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("saver package"), std::string::npos);
    EXPECT_EQ(out_.str().find("installer package"), std::string::npos) << out_.str();
    // Wrapped in a real installer, the same saver must not hide the package around it.
    ASSERT_EQ(run({"setup", "-o", at("marker.exe").string(), "--saver", at("marker.scr").string()}),
              kExitOk);
    EXPECT_EQ(run({"inspect", at("marker.exe").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("installer package"), std::string::npos);
}

// Each case spoils a good saver and expects inspect to name the field concerned. t is the start of
// the trailer: t + 32 is Stretch, and t + 60 lies 25 bytes into the Title, behind the NUL that
// ends the text. The value 0x83 at t + 381 sets bit 0, the valid KeepProportions, and two further
// bits; only those two are reported, as 0x82.
TEST_F(GlimmerpackTest, InspectReportsEveryFault) {
    ASSERT_EQ(run(saverArgs("good.scr")), kExitOk);
    const Bytes good = readFile(at("good.scr"));
    const std::size_t t = good.size() - 394;
    // Entries are 16 bytes from 3000 on, so 3000 + 16 + 9 is the letter after the dot in picture
    // 1's extension, and .jpg becomes .ppg. Filling t + 269 up to t + 371 overwrites all 102 bytes
    // of the website field and leaves no NUL. A sound size of 89 where 90 bytes are stored leaves
    // the blocks one byte short of DataSize.
    struct Case {
        const char* name;
        // A change may also alter the length. Erasing the first 3100 bytes keeps the trailer
        // whole, but 3000 of them were the image and 100 belonged to the package, so DataSize is
        // 100 bytes more than the file now holds.
        std::function<void(Bytes&)> change;
        const char* fault;
    } cases[] = {
        {"boolean 7", [&](Bytes& f) { f[t + 32] = 7; }, "fault: Stretch: is 7, not 0 or 1"},
        {"reserved", [&](Bytes& f) { f[t + 382] = 1; }, "fault: reserved bytes: not 0"},
        {"last reserved", [&](Bytes& f) { f[t + 383] = 0x80; }, "fault: reserved bytes: not 0"},
        {"reserved bit", [&](Bytes& f) { f[t + 381] = 0x83; },
         "fault: KeepProportions: reserved bits 0x82 of the byte not 0"},
        {"padding", [&](Bytes& f) { f[t + 60] = 'x'; }, "fault: Title: non-zero byte"},
        {"url without NUL", [&](Bytes& f) { std::fill(&f[t + 269], &f[t + 371], 'u'); },
         "fault: WebsiteUrl: no NUL"},
        {"unknown picture", [&](Bytes& f) { f[3000 + 16 + 9] = 'p'; },
         "fault: picture 1: unknown picture type"},
        {"layout", [&](Bytes& f) { glimmer::testing::putU32At(f, 3000, 3049); },
         "fault: picture 0: ImageOffset 3049, the layout puts it at 3048"},
        {"sound ext", [&](Bytes& f) { f[t + 372] = 'W'; },
         "fault: SoundExt: \".Wav\" is not played"},
        {"background offset", [&](Bytes& f) { glimmer::testing::putU32At(f, t + 12, 1049); },
         "fault: BackgroundOffset: 1049"},
        {"wrong marker", [](Bytes& f) { f.back() = 'X'; }, "not a package"},
        {"huge count", [&](Bytes& f) { glimmer::testing::putU32At(f, t + 4, 2000000000); },
         "ImageCount: bad count"},
        {"truncated", [](Bytes& f) { f.erase(f.begin(), f.begin() + 3100); }, "DataSize"},
        {"not a JPEG", [&](Bytes& f) { f[3048 + bmp_.size()] = 'x'; },
         "picture 1: bytes do not look like"},
        {"blocks do not add up", [&](Bytes& f) { glimmer::testing::putU32At(f, t + 20, 89); },
         "fault: DataSize: "},
        {"negative sound", [&](Bytes& f) { glimmer::testing::putU32At(f, t + 20, 0xFFFFFFFFu); },
         "fault: SoundSize: -1, negative"},
        {"seconds 0", [&](Bytes& f) { glimmer::testing::putU32At(f, t + 8, 0); },
         "fault: Seconds: 0, below 1"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from showing up as a fault in the next.
        Bytes bad = good;
        c.change(bad);
        writeFile(at("bad.scr"), bad);
        EXPECT_EQ(run({"inspect", at("bad.scr").string()}), kExitFailed) << c.name;
        EXPECT_NE(err_.str().find(c.fault), std::string::npos)
            << c.name << ": wanted \"" << c.fault << "\" in: " << err_.str();
    }
}

// A negative offset is reported as the field it is; the block it would place gets no
// position and no signature check on bytes the readers would never take.
TEST_F(GlimmerpackTest, InspectGivesNoPositionForANegativeOffset) {
    ASSERT_EQ(run(saverArgs("good.scr")), kExitOk);
    const Bytes good = readFile(at("good.scr"));
    const std::size_t t = good.size() - 394;
    // Both the message for the bad field and the line for the block are checked: the block's
    // extension is still shown, but no offset. The text in placed is how the line would begin if a
    // position had been worked out from the negative number.
    struct Case {
        std::size_t at;
        const char* fault;
        const char* unplaced;
        const char* placed;
    } cases[] = {
        {t + 12, "fault: BackgroundOffset: -40, negative", "background: no position, \".bmp\"",
         "background: 120 bytes at"},
        {3000, "fault: picture 0: ImageOffset: -40, negative", "picture 0: no position, \".bmp\"",
         "picture 0: 300 bytes at"},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        // The fields are signed 32-bit numbers, so -40 is stored as its two's complement bits.
        glimmer::testing::putU32At(bad, c.at, static_cast<std::uint32_t>(-40));
        writeFile(at("bad.scr"), bad);
        EXPECT_EQ(run({"inspect", at("bad.scr").string()}), kExitFailed);
        EXPECT_NE(err_.str().find(c.fault), std::string::npos) << err_.str();
        EXPECT_NE(out_.str().find(c.unplaced), std::string::npos) << out_.str();
        EXPECT_EQ(out_.str().find(c.placed), std::string::npos) << out_.str();
        // A block without a position has no bytes to look at, so a complaint about its contents
        // would mean that some had been read from a wrong place.
        EXPECT_EQ(err_.str().find("do not look like"), std::string::npos) << err_.str();
    }
}

TEST_F(GlimmerpackTest, InspectNeverCrashesOnMalformedFiles) {
    int seen = 0;
    for (const auto& item : fs::directory_iterator(fs::path(GLIMMER_TEST_DATA) / "malformed")) {
        EXPECT_EQ(run({"inspect", item.path().string()}), kExitFailed) << item.path();
        EXPECT_NE(err_.str().find("fault: "), std::string::npos) << item.path();
        // The count makes the test fail on an empty folder, where the loop would otherwise pass
        // without having checked anything.
        ++seen;
    }
    EXPECT_GT(seen, 0);
    // Every truncation of a good installer, too.
    ASSERT_EQ(run(saverArgs("good.scr")), kExitOk);
    ASSERT_EQ(run({"setup", "-o", at("i.exe").string(), "--saver", at("good.scr").string()}),
              kExitOk);
    const Bytes good = readFile(at("i.exe"));
    // Bytes are cut from the front because the trailer is found from the end; a cut at the end
    // would mostly stop at the missing marker. Steps of 37 move the start of the file through the
    // image, the saver and the trailer.
    for (std::size_t cut = 0; cut < good.size(); cut += 37) {
        writeFile(at("cut.exe"), Bytes(good.begin() + static_cast<long>(cut), good.end()));
        // The result is not checked, since the first cut removes nothing and leaves a good file.
        // What counts is that the call returns.
        run({"inspect", at("cut.exe").string()});
    }
    EXPECT_EQ(run({"inspect", at("nothing-here").string()}), kExitFailed);
}

// The version resource of the program in front of each package, where it has one.
TEST_F(GlimmerpackTest, InspectNamesTheProgramVersion) {
    writeFile(dir_ / "win64" / "bin" / "saver.exe",
              glimmer::testing::buildPeImage({.version = {1, 2, 3, 0}}));
    writeFile(dir_ / "win64" / "bin" / "setup.exe",
              glimmer::testing::buildPeImage({.pe32Plus = false, .version = {4, 5, 6, 7}}));
    ASSERT_EQ(run(saverArgs("v.scr")), kExitOk) << err_.str();
    ASSERT_EQ(run({"setup", "-o", at("v.exe").string(), "--saver", at("v.scr").string()}), kExitOk);
    EXPECT_EQ(run({"inspect", at("v.exe").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find("executable image of 1024 bytes\nprogram version: 4.5.6.7\n"),
              std::string::npos)
        << out_.str();
    // The saver inside is described with two more spaces of indent, so this line cannot be matched
    // by the installer's own version.
    EXPECT_NE(out_.str().find("(executable image of 1024 bytes)\n  program version: 1.2.3\n"),
              std::string::npos)
        << out_.str();

    // An image without a version resource gets no line; one whose resource tree points
    // past its end gets a fault.
    ASSERT_EQ(run(saverArgs("v.scr")), kExitOk);
    const Bytes good = readFile(at("v.scr"));
    Bytes bad = good;
    // 0x5000 is 20480, the address shown in the message below. It is an address in the loaded
    // image and must be mapped through the sections to a place in the file, which fails here.
    glimmer::testing::putU32At(bad, glimmer::testing::pe::kDataEntryAt, 0x5000);
    writeFile(at("bad.scr"), bad);
    EXPECT_EQ(run({"inspect", at("bad.scr").string()}), kExitFailed);
    // The address has no place in the file, so the fault names none.
    EXPECT_NE(err_.str().find("fault: program image: version resource: outside the file "
                              "(address 20480 lies in no section)\n"),
              std::string::npos)
        << err_.str();
    Bytes none = good;
    // With this one byte cleared, inspect prints no version line and still succeeds, unlike the
    // bad address above: having no version is not a fault.
    none[glimmer::testing::pe::kSignatureAt] = 0;
    writeFile(at("none.scr"), none);
    EXPECT_EQ(run({"inspect", at("none.scr").string()}), kExitOk) << err_.str();
    EXPECT_EQ(out_.str().find("program version"), std::string::npos) << out_.str();
}

// Signed files as a maker makes them: the saver composed and signed, the installer
// composed around the signed saver and signed. inspect shows each certificate table
// and that the package lies inside what is signed.
TEST_F(GlimmerpackTest, InspectSignedFiles) {
    const auto& signer = glimmer::testing::Signer::instance();
    // These images replace the fixture's default ones because signing needs real executable
    // headers, in which the place of the certificate table is recorded.
    writeFile(dir_ / "win64" / "bin" / "saver.exe", glimmer::testing::buildPeImage());
    writeFile(dir_ / "win64" / "bin" / "setup.exe", glimmer::testing::buildPeImage());
    ASSERT_EQ(run(saverArgs("s.scr")), kExitOk) << err_.str();
    // The order matters: the saver is signed before the installer is composed around it, since
    // signing it later would change its length and the bytes that the installer's signature
    // covers.
    const Bytes saver = signer.sign(readFile(at("s.scr")));
    writeFile(at("signed.scr"), saver);
    ASSERT_EQ(run({"setup", "-o", at("s.exe").string(), "--saver", at("signed.scr").string()}),
              kExitOk)
        << err_.str();
    const Bytes installer = signer.sign(readFile(at("s.exe")));
    writeFile(at("signed.exe"), installer);

    // The header entry for the certificate table holds a file offset, not a loaded address as
    // other entries do. The table runs to the end of the file, so its length is the file size less
    // this offset.
    const std::uint32_t saverTable = u32At(saver, glimmer::testing::pe::kSecurityAddressAt);
    // The same lines are expected twice, without indent for the saver alone and with two spaces
    // for the one inside the installer. Only the indent differs, as the numbers are relative to
    // the saver's own start in both cases.
    auto saverLines = [&](const std::string& in) {
        return in + "certificate table: " + std::to_string(saver.size() - saverTable) +
               " bytes at " + std::to_string(saverTable) + "\n" + in + "  certificate: ";
    };
    EXPECT_EQ(run({"inspect", at("signed.scr").string()}), kExitOk) << err_.str();
    EXPECT_NE(out_.str().find(saverLines("")), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find(", revision 0x0200, type 2 (PKCS #7 signed data)\n"
                              "package inside the signed range\n"),
              std::string::npos)
        << out_.str();

    EXPECT_EQ(run({"inspect", at("signed.exe").string()}), kExitOk) << err_.str();
    const std::uint32_t table = u32At(installer, glimmer::testing::pe::kSecurityAddressAt);
    EXPECT_NE(out_.str().find("certificate table: " + std::to_string(installer.size() - table) +
                              " bytes at " + std::to_string(table) + "\n"),
              std::string::npos)
        << out_.str();
    // The saver inside, with its own table counted from its own first byte.
    EXPECT_NE(out_.str().find(saverLines("  ")), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("  package inside the signed range\n"), std::string::npos);

    // A package appended to a signed file lies outside what its signature covers.
    Bytes appended = signer.sign(glimmer::testing::buildPeImage());
    const Bytes package = readFile(at("s.scr"));
    // The image takes the first 1024 bytes of s.scr, so what is copied from there on is the
    // package alone. It lands behind the certificate table of an image that was already signed.
    appended.insert(appended.end(), package.begin() + 1024, package.end());
    writeFile(at("appended.scr"), appended);
    EXPECT_EQ(run({"inspect", at("appended.scr").string()}), kExitFailed);
    EXPECT_NE(out_.str().find("package outside (appended after signing) the signed range\n"),
              std::string::npos)
        << out_.str();
}

// A signed bare image is composed without its signature, so that the composed file can
// be signed; the file reads as one composed from the unsigned image.
TEST_F(GlimmerpackTest, SignedBareImageLosesItsSignature) {
    // The first file is composed from the unsigned image and serves as the reference for the
    // second.
    const auto& signer = glimmer::testing::Signer::instance();
    const Bytes image = glimmer::testing::buildPeImage();
    writeFile(dir_ / "win64" / "bin" / "saver.exe", image);
    ASSERT_EQ(run(saverArgs("plain.scr")), kExitOk) << err_.str();
    EXPECT_EQ(out_.str().find("signature"), std::string::npos) << out_.str();
    writeFile(dir_ / "win64" / "bin" / "saver.exe", signer.sign(image));
    ASSERT_EQ(run(saverArgs("from-signed.scr")), kExitOk) << err_.str();
    // Leaving the signature out is reported in the normal output, and the first run shows that
    // nothing is said when there was none.
    EXPECT_NE(out_.str().find("left out the signature of "), std::string::npos) << out_.str();
    // Equality of all bytes also covers the header fields that signing changed: they must be set
    // back, or the composed file would point to a certificate table that is no longer there.
    EXPECT_EQ(readFile(at("from-signed.scr")), readFile(at("plain.scr")));
    EXPECT_TRUE(signer.verifies(signer.sign(readFile(at("from-signed.scr")))));
}

TEST_F(GlimmerpackTest, HelpAndUsageErrors) {
    EXPECT_EQ(run({"--help"}), kExitOk);
    EXPECT_NE(out_.str().find("glimmerpack saver"), std::string::npos);
    EXPECT_EQ(run({"saver", "--help"}), kExitOk);
    EXPECT_NE(out_.str().find("CR LF"), std::string::npos);
    EXPECT_NE(out_.str().find("1252"), std::string::npos);
    // A wrong option value ends with the usage exit code and a pointer to the help, separate from
    // the code for a command that was understood but failed.
    EXPECT_EQ(run({"saver", "--seconds", "0"}), kExitUsage);
    EXPECT_NE(err_.str().find("Try 'glimmerpack --help'"), std::string::npos);
}

// A photo that tells where it was taken warns once, by name, unless stripped; the summary
// counts what was done.
TEST_F(GlimmerpackTest, PhotosWithPlacesWarnUnlessStripped) {
    // The picture is encoded here with a position in its metadata. The bitmap given next to it has
    // none, so a warning must name the first file alone.
    media::Exif exif;
    exif.gpsPosition = true;
    const Bytes photo = media::encode(
        media::Jpeg{media::Canvas::solid(64, 48, {90, 120, 200}), 90, media::JpegColours::YCbCr, exif});
    writeFile(at("beach.jpg"), photo);
    const std::string total = std::to_string(photo.size() + bmp_.size());
    EXPECT_EQ(run({"saver", "-o", at("a.scr").string(), "--title", "T", at("beach.jpg").string(),
                   at("one.bmp").string()}),
              kExitOk)
        << err_.str();
    // The whole error output is compared, not a part of it, so a second warning or a repeated one
    // fails the test. The totals before and after are equal because nothing was changed in either
    // picture.
    EXPECT_EQ(err_.str(), "glimmerpack: warning: " + at("beach.jpg").string() +
                              " carries a location (--strip-metadata removes them)\n");
    EXPECT_NE(out_.str().find("pictures: 2 in, 0 converted, 0 scaled, 0 stripped; " + total +
                              " bytes before, " + total + " after\n"),
              std::string::npos)
        << out_.str();

    // Both changes fall on the photo: 64x48 is scaled to 32x24 to fit the box, and its metadata is
    // removed. The bitmap is counted under neither.
    EXPECT_EQ(run({"saver", "-o", at("b.scr").string(), "--title", "T", "--strip-metadata",
                   "--fit", "32x32", at("beach.jpg").string(), at("one.bmp").string()}),
              kExitOk)
        << err_.str();
    EXPECT_EQ(err_.str(), "");
    // The size afterwards is left open, as it depends on how the encoder packs the smaller
    // picture.
    EXPECT_NE(out_.str().find("pictures: 2 in, 0 converted, 1 scaled, 1 stripped; " + total +
                              " bytes before, "),
              std::string::npos)
        << out_.str();
}

TEST_F(GlimmerpackTest, FitNeedsWidthByHeight) {
    // The box is checked while the options are read, so a bad one gives the usage exit code and no
    // output file is begun. The message repeats the text as it was typed.
    for (const char* box : {"3840", "0x10", "10x", "wide"}) {
        EXPECT_EQ(run({"saver", "-o", at("a.scr").string(), "--title", "T", "--fit", box,
                       at("one.bmp").string()}),
                  kExitUsage)
            << box;
        EXPECT_NE(err_.str().find("--fit: " + std::string(box) + " is not of the form WxH"),
                  std::string::npos)
            << err_.str();
    }
    EXPECT_FALSE(fs::exists(at("a.scr")));
}

// The number comes from the project's one version setting.
TEST_F(GlimmerpackTest, VersionPrintsTheProjectVersion) {
    EXPECT_EQ(run({"--version"}), kExitOk);
    // The full output is compared, so the line holds the name, the version and a line end and
    // nothing else.
    EXPECT_EQ(out_.str(), std::string("glimmerpack ") + GLIMMER_VERSION + "\n");
}

}  // namespace
}  // namespace glimmerpack
