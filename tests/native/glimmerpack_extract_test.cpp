// glimmerpack extract and saver --from, run as a whole: round trips byte for byte,
// hostile packages, earlier extractions and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "authoring/saver_ini.h"
#include "common/package_kind.h"
#include "common/saver_package.h"
#include "common/setup_package.h"
#include "tests/native/glimmerpack_fixture.h"
#include "tests/native/pe_image_fixture.h"
#include "tests/native/signing_fixture.h"

namespace glimmerpack {
namespace {

using Names = std::set<std::string>;

// Collects the bare names found directly in the folder, without going into subfolders. A set makes
// the order in which directory_iterator walks irrelevant, so two listings compare with ==.
Names listing(const fs::path& folder) {
    Names names;
    for (const auto& item : fs::directory_iterator(folder))
        names.insert(item.path().filename().string());
    return names;
}

// What extracting a package composed from saverArgs leaves behind. Pictures are numbered from 001
// in command line order, so two.JPG comes out as 002.jpg. A change to the pictures, background or
// sound in saverArgs must be followed here.
const Names kDemoNames = {"001.bmp",        "002.jpg",   "003.gif",  "background.bmp",
                          "bare-saver.exe", "saver.ini", "sound.wav"};

// Every helper here that calls the tool goes through run(), which empties out_ and err_ first, so
// err_ tells of the last command only. madeAgain runs two commands, and its second one wipes the
// messages of the extraction.
class ExtractTest : public GlimmerpackTest {
  protected:
    // Composes `name` from the arguments of `saver` after -o.
    void compose(const std::string& name, std::vector<std::string> args) {
        // Goes in at the front, so callers pass only settings and pictures.
        args.insert(args.begin(), {"saver", "-o", at(name).string()});
        // A fatal failure leaves only compose, not the test that called it; the test goes on with
        // whatever file is there.
        ASSERT_EQ(run(args), kExitOk) << err_.str();
    }
    // Hands back the exit code unchecked, because many tests expect a refusal. The options in
    // `more`, such as --force, follow the output folder.
    int extract(const std::string& file, const std::string& folder,
                std::vector<std::string> more = {}) {
        std::vector<std::string> args{"extract", at(file).string(), "-o", at(folder).string()};
        args.insert(args.end(), more.begin(), more.end());
        return run(args);
    }
    // extract, then saver --from the folder; the file that writes.
    Bytes madeAgain(const std::string& file, const std::string& folder,
                    std::vector<std::string> extractOptions = {}) {
        // The function returns a value, so ASSERT, which needs a void function, cannot be used.
        // After a failed step the run goes on and the caller's comparison of bytes has to fail as
        // well.
        EXPECT_EQ(extract(file, folder, extractOptions), kExitOk) << err_.str();
        // The new package lies beside the folder, not in it: "saver" gives saver.scr. A later
        // listing of the folder is therefore not changed by it.
        const std::string again = folder + ".scr";
        EXPECT_EQ(
            run({"saver", "--from", (at(folder) / "saver.ini").string(), "-o", at(again).string()}),
            kExitOk)
            << err_.str();
        return readFile(at(again));
    }
    // Reads the settings back from a finished package, so a test can check single fields without
    // going through saver.ini.
    glimmer::SaverTrailer trailerOf(const std::string& file) {
        const Bytes bytes = readFile(at(file));
        glimmer::MemorySource source(bytes);
        auto header = glimmer::readSaverHeader(source);
        EXPECT_TRUE(header.ok());
        // A header that cannot be read is already recorded as a failure; the empty trailer spares
        // the caller from using a missing value.
        return header ? header->trailer : glimmer::SaverTrailer{};
    }
};

TEST_F(ExtractTest, WritesTheBlocksAndEverySetting) {
    ASSERT_EQ(run(saverArgs("my.scr")), kExitOk) << err_.str();
    ASSERT_EQ(extract("my.scr", "out"), kExitOk) << err_.str();
    // The whole listing is compared, so a surplus file fails the test just as a missing one does.
    EXPECT_EQ(listing(at("out")), kDemoNames);
    EXPECT_EQ(readFile(at("out") / "bare-saver.exe"), saverImage_);
    EXPECT_EQ(readFile(at("out") / "001.bmp"), bmp_);
    EXPECT_EQ(readFile(at("out") / "002.jpg"), jpg_);
    EXPECT_EQ(readFile(at("out") / "003.gif"), gif_);
    EXPECT_EQ(readFile(at("out") / "background.bmp"), background_);
    EXPECT_EQ(readFile(at("out") / "sound.wav"), wav_);
    const Bytes ini = readFile(at("out") / "saver.ini");
    // The text is compared as a whole, which fixes the order of the lines too. The description
    // "First\nSecond" becomes two description lines. Proportions, loop and mute are not set in
    // saverArgs, yet their values are written out. The title stands in UTF-8 even though the
    // package stores it in Windows-1252.
    EXPECT_EQ(std::string(ini.begin(), ini.end()), "; Taken apart by glimmerpack extract from " +
                                                       at("my.scr").string() +
                                                       ".\n"
                                                       "image = bare-saver.exe\n"
                                                       "title = \"Caf\xC3\xA9 \xE2\x82\xAC\"\n"
                                                       "description = \"First\"\n"
                                                       "description = \"Second\"\n"
                                                       "url = \"https://example.org/\"\n"
                                                       "seconds = 7\n"
                                                       "stretch = on\n"
                                                       "keep-proportions = off\n"
                                                       "loop = on\n"
                                                       "mute = off\n"
                                                       "gradient = #102030 #405060\n"
                                                       "codepage = Windows-1252\n"
                                                       "background = background.bmp\n"
                                                       "sound = sound.wav\n"
                                                       "picture = 001.bmp\n"
                                                       "picture = 002.jpg\n"
                                                       "picture = 003.gif\n");
}

// Each case is composed, taken apart and composed again from saver.ini, first from the saver and
// then from an installer that holds it. Comparing whole files covers the settings, the order of
// the pictures and the bare image at once.
TEST_F(ExtractTest, SaversAndInstallersAreMadeAgainByteForByte) {
    // Only the first four bytes are a real head; the other 66 stay pattern bytes.
    writeFile(at("tune.mid"), withHead("MThd", 70, 8));
    writeFile(at("star.ico"), media::encode(media::Ico{media::Canvas::solid(4, 4, {1, 2, 3})}));
    media::Exif exif;  // a phone's photo, kept as it is unless asked otherwise
    exif.orientation = 6;
    exif.gpsPosition = true;
    writeFile(at("photo.jpg"), media::encode(media::Jpeg{media::Canvas::solid(16, 8, {1, 2, 3}), 90,
                                                         media::JpegColours::YCbCr, exif}));
    // The address is 8 + 93 = 101 characters long and the title 32, the lengths used below for the
    // case of full fields.
    const std::string longTitle(32, 'T'), longUrl = "https://" + std::string(93, 'u');
    std::vector<std::string> everySetting = saverArgs("");
    // compose puts its own "saver -o FILE" in front, so the three leading arguments of saverArgs
    // have to go.
    everySetting.erase(everySetting.begin(), everySetting.begin() + 3);  // saver -o FILE
    // Title, description and seconds now stand twice on the command line, and options follow after
    // pictures; compose requires that the tool accepts both. The quote, the backslash and the
    // characters ; # = [ ] have to survive the trip through saver.ini.
    everySetting.insert(
        everySetting.end(),
        {"--title", "Caf\xC3\xA9 \"quoted\" \\", "--description", "First\nSecond; # = [x]",
         "--seconds", "60", "--keep-proportions", "--no-loop", "--mute", at("star.ico").string()});
    // extractOptions go to extract alone. saver --from gets no --codepage, so the code page must
    // reach it through saver.ini. A wrong page can still round trip: U+0080 and U+0099 are stored
    // as bytes 0x80 and 0x99 under 28591, read as the euro and trade mark signs under
    // Windows-1252, and encoded to the same two bytes again.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::vector<std::string> extractOptions;
    } cases[] = {
        {"every setting", everySetting, {}},
        {"defaults", {"--title", "T", at("two.JPG").string()}, {}},
        {"a photo with its orientation and position",
         {"--title", "T", at("photo.jpg").string()},
         {}},
        {"line breaks and a tab in title and url",
         {"--title", "a\r\nb\tc\n", "--url", "u\r\n", at("two.JPG").string()},
         {}},
        {"sound without background, full fields, a picture twice",
         {"--title", longTitle, "--description", "\nline\n\nlast\n", "--url", longUrl, "--sound",
          at("tune.mid").string(), "--seconds", "1", at("three.gif").string(),
          at("three.gif").string(), at("one.bmp").string()},
         {}},
        {"ISO-8859-1 read as such",
         {"--title", "\xC2\x85 \xC3\xBF", "--codepage", "28591", at("one.bmp").string()},
         {"--codepage", "latin1"}},
        {"ISO-8859-1 read as Windows-1252",
         {"--title", "\xC2\x80\xC2\x99", "--codepage", "28591", at("one.bmp").string()},
         {}},
        {"US-ASCII",
         {"--title", "plain", "--codepage", "ascii", at("one.bmp").string()},
         {"--codepage", "20127"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // extract refuses a folder that holds an earlier extraction, so without this the second
        // case would fail on the files of the first.
        fs::remove_all(at("saver")), fs::remove_all(at("installer"));
        compose("original.scr", c.options);
        const Bytes original = readFile(at("original.scr"));
        EXPECT_EQ(madeAgain("original.scr", "saver", c.extractOptions), original);
        // The installer is built from the very file just composed, so both halves of the round
        // share one original.
        ASSERT_EQ(run({"setup", "-o", at("original.exe").string(), "--saver",
                       at("original.scr").string()}),
                  kExitOk)
            << err_.str();
        // Compared with the .scr, not with original.exe: taking an installer apart gives the saver
        // inside it, and the installer's own image plays no part.
        EXPECT_EQ(madeAgain("original.exe", "installer", c.extractOptions), original);
    }
}

TEST_F(ExtractTest, ReservedBitsOfANewerVersionAreCarriedOver) {
    ASSERT_EQ(run(saverArgs("newer.scr")), kExitOk) << err_.str();
    Bytes newer = readFile(at("newer.scr"));
    // Counted from the end of the file: offset 381 within the last 394 bytes, which is 13 bytes
    // before the end. It holds only for an unsigned package, where nothing follows those 394
    // bytes.
    const std::size_t reserved = newer.size() - 394 + 381;
    newer[reserved] = 0x03;  // Keep proportions and a flag this version does not know
    newer[reserved + 2] = 0x80;
    writeFile(at("newer.scr"), newer);
    // Must run before saver.ini is read below, because it is this call that creates the folder
    // "out".
    EXPECT_EQ(madeAgain("newer.scr", "out"), newer);
    const Bytes bytes = readFile(at("out") / "saver.ini");
    const std::string ini(bytes.begin(), bytes.end());
    EXPECT_NE(ini.find("\nkeep-proportions = on\n"), std::string::npos) << ini;
    // The known bit is taken out and the rest is kept as hexadecimal bytes: 0x03 splits into 0x01,
    // written as keep-proportions = on, and 0x02, which stays. The middle byte was left at 00 and
    // the third set to 80, hence 02 00 80. Composing has to join both parts again to give 0x03.
    EXPECT_NE(ini.find("\nreserved = 02 00 80\n"), std::string::npos) << ini;
}

// A signed saver, alone or inside a signed installer, is taken apart into what it was
// composed from: the bare image without the fields that signing set.
TEST_F(ExtractTest, SignedSaversAreTakenApartAsTheyWereComposed) {
    const auto& signer = glimmer::testing::Signer::instance();
    // Replaces the pattern bytes that SetUp wrote. Signing sets fields in the headers of a PE
    // image, so the bare images must have such headers, and they must be in place before the first
    // run composes from them.
    writeFile(dir_ / "win64" / "bin" / "saver.exe", glimmer::testing::buildPeImage());
    writeFile(dir_ / "win64" / "bin" / "setup.exe", glimmer::testing::buildPeImage());
    ASSERT_EQ(run(saverArgs("plain.scr")), kExitOk) << err_.str();
    const Bytes plain = readFile(at("plain.scr"));
    writeFile(at("signed.scr"), signer.sign(plain));
    // The result equals the package before signing, so neither the signature nor the header fields
    // it set may come through.
    EXPECT_EQ(madeAgain("signed.scr", "saver"), plain);
    // The installer takes in the signed saver and is then signed itself, so extracting has to get
    // past two signatures, one inside the other.
    ASSERT_EQ(
        run({"setup", "-o", at("unsigned.exe").string(), "--saver", at("signed.scr").string()}),
        kExitOk)
        << err_.str();
    writeFile(at("signed.exe"), signer.sign(readFile(at("unsigned.exe"))));
    EXPECT_EQ(madeAgain("signed.exe", "installer"), plain);
}

// First each option is set against the value in saver.ini, then saver.ini is replaced by short
// texts to see which errors name a line and which the command line can still mend.
TEST_F(ExtractTest, OptionsGivenOverrideTheSettingsFile) {
    ASSERT_EQ(run(saverArgs("my.scr")), kExitOk) << err_.str();
    ASSERT_EQ(extract("my.scr", "out"), kExitOk) << err_.str();
    const std::string ini = (at("out") / "saver.ini").string();
    // The one picture given here takes the place of the three in the file; it is not added to
    // them, which the ImageCount of 1 below shows.
    ASSERT_EQ(run({"saver", "--from", ini, "-o", at("other.scr").string(), "--title", "Other",
                   "--seconds", "3", "--no-stretch", "--keep-proportions", "--mute",
                   at("two.JPG").string()}),
              kExitOk)
        << err_.str();
    const glimmer::SaverTrailer t = trailerOf("other.scr");
    EXPECT_EQ(t.Title, "Other");
    EXPECT_EQ(t.Seconds, 3);
    EXPECT_FALSE(t.Stretch);
    EXPECT_TRUE(t.KeepProportions);
    EXPECT_TRUE(t.Mute);
    EXPECT_EQ(t.ImageCount, 1);
    // The two description lines of saver.ini are joined again, and the package stores the break
    // between them as CR LF.
    EXPECT_EQ(t.Description, "First\r\nSecond");  // from the file
    // saver.ini names just background.bmp, which is found in the folder of saver.ini and not in
    // the working folder of the process.
    EXPECT_EQ(t.BackgroundSize, static_cast<std::int32_t>(background_.size()));
    // Without pictures on the command line the file's are taken.
    ASSERT_EQ(run({"saver", "--from", ini, "-o", at("same.scr").string()}), kExitOk);
    EXPECT_EQ(trailerOf("same.scr").ImageCount, 3);
    // A bad line is named; a value out of range (as a foreign file may store it) is
    // refused by compose, unless the command line mends it.
    const auto withLine = [&](const std::string& line) {
        const std::string text = line + "\npicture = 002.jpg\ntitle = T\n";
        writeFile(at("out") / "saver.ini", Bytes(text.begin(), text.end()));
    };
    withLine("mute = maybe");
    EXPECT_EQ(run({"saver", "--from", ini, "-o", at("bad.scr").string()}), kExitFailed);
    // A word that is neither on nor off fails while the file is read, so the message can name the
    // file and the line.
    EXPECT_EQ(err_.str(), "glimmerpack: " + ini + ", line 1: mute: maybe is neither on nor off\n");
    withLine("seconds = 0");
    EXPECT_EQ(run({"saver", "--from", ini, "-o", at("bad.scr").string()}), kExitFailed);
    // No file or line here: the number 0 can be read, and its range is checked only once the
    // command line has been laid over the file. That order is what lets --seconds 4 mend it below.
    EXPECT_EQ(err_.str(), "glimmerpack: seconds: 0 is not a whole number from 1 to 60\n");
    // Stands for both refused runs above, as they were given the same output name.
    EXPECT_FALSE(fs::exists(at("bad.scr")));
    EXPECT_EQ(run({"saver", "--from", ini, "-o", at("mended.scr").string(), "--seconds", "4"}),
              kExitOk)
        << err_.str();
    EXPECT_EQ(run({"saver", "--from", at("none.ini").string(), "-o", at("bad.scr").string()}),
              kExitFailed);
    // An option without its value is a usage error, while a settings file that does not exist,
    // just above, is a failure with another exit code.
    EXPECT_EQ(run({"saver", "-o", at("bad.scr").string(), "--from"}), kExitUsage);
}

// A package whose extensions and texts try to reach outside the folder, name devices
// or programs, or break saver.ini's lines.
TEST_F(ExtractTest, HostileExtensionsNeverLeaveTheFolder) {
    // Twenty extensions, of which only the last two are kept as they are. Even .png is replaced,
    // as is .jpg. with its trailing dot.
    const std::vector<std::string> exts = {
        "..",    "/../",       "\\..\\", "/etc", "C:\\", "C:x", ".CON", "CON",   "NUL",  ".AUX",
        ".COM1", ".\x01\x1b[", ".exe",   ".scr", ".lnk", "",    ".png", ".jpg.", ".JPG", ".jpeg"};
    // Built with writeSaverFile directly, so the extensions and texts go into the package as given
    // here and not as the saver command would choose them.
    glimmer::SaverContent content;
    // Each text holds a line break followed by a complete settings line. Written out raw, it would
    // add an image or a picture to saver.ini.
    content.settings.Title = "a\r\nimage = /bin/sh";
    content.settings.Description = "x\"\r\npicture = ../../escape.jpg";
    content.settings.Seconds = 5;
    // Length and seed both grow with the index, so no two pictures are alike and a block written
    // under the wrong number is noticed.
    for (std::size_t i = 0; i < exts.size(); ++i)
        content.pictures.push_back(
            glimmer::memoryBlock(exts[i], patternBytes(10 + i, static_cast<std::uint8_t>(i))));
    content.background = glimmer::memoryBlock("../..", patternBytes(20, 100));
    content.sound = glimmer::memoryBlock("/..", patternBytes(30, 101));
    glimmer::MemorySource image(saverImage_);
    glimmer::MemorySink sink;
    ASSERT_TRUE(glimmer::writeSaverFile(sink, image, content).ok());
    writeFile(at("hostile.scr"), sink.bytes());
    // Taken after hostile.scr is written, so that the later difference is the work of extract
    // alone.
    const Names before = listing(dir_);

    ASSERT_EQ(extract("hostile.scr", "out"), kExitOk) << err_.str();
    Names expected = {"background.bin", "sound.bin", "bare-saver.exe", "saver.ini"};
    for (std::size_t i = 0; i < exts.size(); ++i) {
        const bool kept = exts[i] == ".JPG" || exts[i] == ".jpeg";
        // Pads to three digits: index 8 gives 009 and index 9 gives 010. That is enough for the
        // twenty entries, of which 019.JPG and 020.jpeg keep their extension.
        const std::string name =
            (i < 9 ? "00" : "0") + std::to_string(i + 1) + (kept ? exts[i] : ".bin");
        expected.insert(name);
        EXPECT_EQ(readFile(at("out") / name), patternBytes(10 + i, static_cast<std::uint8_t>(i)));
        if (!kept) {
            // A replaced extension does not stop the extraction, which ended with kExitOk, but
            // each such file is named on the error stream.
            EXPECT_NE(err_.str().find(name + ": the stored extension"), std::string::npos);
        }
    }
    EXPECT_EQ(listing(at("out")), expected);
    Names after = listing(dir_);
    // The output folder is the one new entry allowed beside the package; anything else would have
    // been written outside it.
    after.erase("out");
    EXPECT_EQ(after, before);
    // Picture 12 has an escape character in its extension, and the message about it must not send
    // that character to a terminal.
    EXPECT_EQ(err_.str().find('\x1b'), std::string::npos) << "control characters are escaped";
    // saver.ini keeps the texts on their lines and names only the files written.
    auto ini = authoring::readSaverIni(at("out") / "saver.ini");
    // Read back with the tool's own reader, so this checks what the lines mean and not how they
    // are quoted.
    ASSERT_TRUE(ini.ok()) << ini.error().message();
    EXPECT_EQ(ini->image, at("out") / "bare-saver.exe");
    // The title comes back with its CR LF intact, whereas the description, written line by line,
    // comes back with a plain LF.
    EXPECT_EQ(ini->document.title, "a\r\nimage = /bin/sh");
    EXPECT_EQ(ini->document.description, "x\"\npicture = ../../escape.jpg");
    // An injected picture line would make this 21 instead of 20.
    EXPECT_EQ(ini->document.pictures.size(), exts.size());
    for (const fs::path& picture : ini->document.pictures)
        EXPECT_EQ(picture.parent_path(), at("out"));
}

// Two packages share one folder: three.scr with all blocks and one.scr with a single JPEG, which
// gives only 001.jpg, the bare image and saver.ini. The difference shows which leftovers are
// removed.
TEST_F(ExtractTest, AnEarlierExtractionIsReplacedOnlyWithForce) {
    ASSERT_EQ(run(saverArgs("three.scr")), kExitOk) << err_.str();
    compose("one.scr", {"--title", "One", at("two.JPG").string()});
    // Files of an earlier extraction, or that one would write, are refused.
    for (const char* earlier : {"saver.ini", "007.jpg", "Sound.WAV", "bare-saver.exe"}) {
        // one.scr would write neither 007.jpg nor a sound, yet both names count as an earlier
        // extraction. Sound.WAV shows that upper and lower case are not told apart.
        SCOPED_TRACE(earlier);
        // Starts each round from an empty folder, so that only the file under test can cause the
        // refusal.
        fs::remove_all(at("out"));
        fs::create_directories(at("out"));
        writeFile(at("out") / earlier, {'m', 'i', 'n', 'e'});
        writeFile(at("out") / "notes.txt", {'k', 'e', 'e', 'p'});
        EXPECT_EQ(extract("one.scr", "out"), kExitFailed);
        EXPECT_NE(err_.str().find("holds files of an earlier extraction (" + std::string(earlier) +
                                  "); pass --force"),
                  std::string::npos)
            << err_.str();
        // The refusal comes before anything is written: the folder holds just the two files put
        // there, and the earlier one has its old content.
        EXPECT_EQ(listing(at("out")), (Names{earlier, "notes.txt"}));
        EXPECT_EQ(readFile(at("out") / earlier), (Bytes{'m', 'i', 'n', 'e'}));
    }
    // Other files are no obstacle and stay.
    fs::remove(at("out") / "bare-saver.exe");
    // Only notes.txt is left from the last round of the loop, so no --force is needed.
    ASSERT_EQ(extract("three.scr", "out"), kExitOk) << err_.str();
    Names withNotes = kDemoNames;
    withNotes.insert("notes.txt");
    EXPECT_EQ(listing(at("out")), withNotes);
    // With --force the earlier extraction goes, a link in it is replaced, not followed.
    fs::remove(at("out") / "003.gif");
    // The two links stand for two cases. 001.jpg is a name that one.scr writes, so the link must
    // give way to a real file; 003.gif is a name it does not write, so the link is only removed.
    writeFile(at("outside.gif"), {'o', 'u', 't'});
    fs::create_symlink(at("outside.gif"), at("out") / "001.jpg");
    fs::create_symlink(at("outside.gif"), at("out") / "003.gif");
    ASSERT_EQ(extract("one.scr", "out", {"--force"}), kExitOk) << err_.str();
    // 001.bmp, 002.jpg, background.bmp and sound.wav of the larger extraction are gone too, though
    // one.scr has nothing to put in their place.
    EXPECT_EQ(listing(at("out")), (Names{"001.jpg", "bare-saver.exe", "saver.ini", "notes.txt"}));
    EXPECT_FALSE(fs::is_symlink(at("out") / "001.jpg"));
    EXPECT_EQ(readFile(at("out") / "001.jpg"), jpg_);
    // Had the link been followed, the JPEG would have been written here or the file deleted.
    EXPECT_EQ(readFile(at("outside.gif")), (Bytes{'o', 'u', 't'}));
    EXPECT_EQ(readFile(at("out") / "notes.txt"), (Bytes{'k', 'e', 'e', 'p'}));
}

// The expected message is made by calling the readers directly, so the test checks that the tool
// passes their words on and need not repeat the words for each file.
TEST_F(ExtractTest, DamagedFilesGiveTheReadersMessageAndWriteNothing) {
    int files = 0;
    for (const auto& item : fs::directory_iterator(fs::path(GLIMMER_TEST_DATA) / "malformed")) {
        SCOPED_TRACE(item.path().filename().string());
        const Bytes bytes = readFile(item.path());
        glimmer::MemorySource source(bytes);
        // What the readers say of it: the saver's, or the installer's and then the saver's.
        std::string expected;
        if (glimmer::packageKind(source) == glimmer::PackageKind::Installer) {
            auto header = glimmer::readSetupHeader(source);
            // An error from the header is carried over into `saver`, so the lines below find the
            // message in one place, whichever of the two steps failed.
            auto saver = header ? glimmer::locateSaverFile(*header) : header.error();
            ASSERT_FALSE(saver.ok());
            expected = "not a valid installer: " + saver.error().message();
        } else {
            expected =
                "not a valid saver file: " + glimmer::indexSaverFile(source).error().message();
        }
        EXPECT_EQ(run({"extract", item.path().string(), "-o", at("out").string()}), kExitFailed);
        EXPECT_EQ(err_.str(), "glimmerpack: " + item.path().string() + ": " + expected + "\n");
        // Not even the empty folder may be made, so the package has to be checked before the
        // output is touched.
        EXPECT_FALSE(fs::exists(at("out")));
        ++files;
    }
    // Without a lower limit, an empty or missing set of samples would let the loop pass without
    // testing anything.
    EXPECT_GE(files, 9);
    // The saver inside an installer is read by the saver's checks too.
    ASSERT_EQ(run(saverArgs("my.scr")), kExitOk) << err_.str();
    Bytes saver = readFile(at("my.scr"));
    // Claims 2^30 bytes of data, far more than the small file holds. The field starts 394 bytes
    // before the end of the unsigned package.
    glimmer::testing::putU32At(saver, saver.size() - 394, 1u << 30);  // DataSize
    writeFile(at("bad.scr"), saver);
    // The installer around it is built from the damaged saver, so the fault lies one level down.
    writeFile(at("bad.exe"), glimmer::testing::buildSetup(500, saver));
    EXPECT_EQ(extract("bad.exe", "out"), kExitFailed);
    // The wording differs from the "not a valid installer" above, so a reader can tell which of
    // the two layers is damaged.
    EXPECT_NE(err_.str().find(": the saver inside is not valid: offset "), std::string::npos)
        << err_.str();
    EXPECT_FALSE(fs::exists(at("out")));
    EXPECT_EQ(extract("missing.scr", "out"), kExitFailed);
    EXPECT_EQ(err_.str(),
              "glimmerpack: " + at("missing.scr").string() + ": cannot read this file\n");
}

TEST_F(ExtractTest, TextsOutsideTheCodePageAreRefusedWithAHint) {
    // U+0081 is stored as the single byte 0x81 in ISO-8859-1, a byte to which Windows-1252 assigns
    // no character.
    compose("latin.scr", {"--title", "x\xC2\x81", "--codepage", "28591", at("one.bmp").string()});
    EXPECT_EQ(extract("latin.scr", "out"), kExitFailed);
    // Characters are counted from 1, so the x is character 1 and the byte 0x81 character 2.
    EXPECT_EQ(err_.str(), "glimmerpack: " + at("latin.scr").string() +
                              ": title: byte 0x81 at character 2 is not in Windows-1252 (try "
                              "--codepage 28591)\n");
    // The texts are decoded before the folder is made, so a wrong code page leaves nothing to
    // clear away and the second try needs no --force.
    EXPECT_FALSE(fs::exists(at("out")));
    EXPECT_EQ(extract("latin.scr", "out", {"--codepage", "28591"}), kExitOk) << err_.str();
}

TEST_F(ExtractTest, CommandLine) {
    // Help asked for is a success and goes to out_, while the usage errors below go to err_.
    EXPECT_EQ(run({"extract", "--help"}), kExitOk);
    EXPECT_NE(out_.str().find("glimmerpack extract FILE -o DIR"), std::string::npos);
    // a.scr does not exist in this test, yet the answer is a usage error: the arguments are
    // checked before any file is opened.
    EXPECT_EQ(run({"extract", at("a.scr").string()}), kExitUsage);
    EXPECT_NE(err_.str().find("extract: -o DIR is required"), std::string::npos);
    EXPECT_EQ(run({"extract", "-o", "x"}), kExitUsage);
    EXPECT_NE(err_.str().find("extract: no file given"), std::string::npos);
    EXPECT_EQ(run({"extract", "a", "b", "-o", "x"}), kExitUsage);
    // 1251 is a real Windows code page but not one that extract accepts, so it is refused as a
    // usage error.
    EXPECT_EQ(run({"extract", "a", "-o", "x", "--codepage", "1251"}), kExitUsage);
    // --from leaves the title and the pictures to the file, never the output.
    EXPECT_EQ(run({"saver", "--from", "s.ini"}), kExitUsage);
    // s.ini is not there either; the missing -o is reported before anyone tries to read it.
    EXPECT_NE(err_.str().find("saver: -o OUT.scr is required"), std::string::npos);
}

}  // namespace
}  // namespace glimmerpack
