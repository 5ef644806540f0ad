/*
 * Exercises EditedSaver from adding pictures to opening what it saved, on real files in a folder
 * made afresh for the test. A saver lists files by path; saving reads them again and writes one
 * package together with a given image, and opening unpacks a package into a work folder that lives
 * as long as the opened saver. Whole files are compared byte for byte, so a round trip has to be
 * exact. The other recurring rule is that a refused, failed or cancelled operation leaves the
 * saver, the earlier output and the folders as they were.
 */
#include "authoring/edited_saver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <stop_token>

#include "authoring/picture_head.h"
#include "common/saver_package.h"
#include "common/setup_package.h"
#include "package_fixtures.h"
#include "tests/native/noise_canvas.h"
#include "tools/media/file.h"
#include "tools/media/pictures.h"
#include "tools/media/sound.h"

namespace authoring {
namespace {

namespace fs = std::filesystem;
using glimmer::testing::noise;
using glimmer::testing::patternBytes;

// Binary mode and stream-buffer iterators keep line ends and spaces as they are. A file that
// cannot be opened gives an empty vector instead of a failure, so comparing two missing files
// would succeed.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives a test its own folder, named after it, with small pictures, a sound and an image. The
// folder work starts empty, which the checks for leftovers count on. bare.exe is only patterned
// bytes: saving accepts an image that is no real program.
class EditedSaverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("edited-saver-test-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "work");
        const media::Canvas canvas = media::Canvas::solid(40, 30, {200, 100, 50});
        write("sea.jpg", media::encode(media::Jpeg{canvas}));
        write("hill.gif", media::encode(media::Gif{canvas, {{0, 0, 0}, {200, 100, 50}}, {}}));
        write("tile.bmp", media::encode(media::Bmp{media::Canvas::solid(8, 6, {1, 2, 3})}));
        write("plan.emf", media::encode(media::Emf{canvas}));
        write("chime.wav", media::encode(media::Wav{.samples = {0, 100, -100, 0}}));
        write("bare.exe", patternBytes(3000, 1));
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path at(const std::string& name) const { return dir_ / name; }
    // ASSERT_TRUE returns only from this helper, which therefore has to be void. After a failed
    // write the calling test goes on, already marked as failed.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(media::writeFile(at(name), bytes));
    }
    std::vector<std::string> names(const EditedSaver& saver) const {
        std::vector<std::string> names;
        for (const auto& picture : saver.pictures()) names.push_back(picture.name);
        return names;
    }
    // A saver with every setting away from its default.
    EditedSaver everything() {
        // This helper returns a value, so it can use EXPECT but not ASSERT. The title is UTF-8
        // with a two-byte character, so saving it also exercises the conversion to the code page.
        EditedSaver saver;
        for (const char* name : {"sea.jpg", "hill.gif", "tile.bmp"})
            EXPECT_TRUE(saver.addPicture(at(name)));
        saver.setText(TextSetting::Title, "Caf\xC3\xA9 by the sea");
        saver.setText(TextSetting::Description, "First line\nSecond line");
        saver.setText(TextSetting::Url, "https://example.org/");
        saver.setText(TextSetting::Seconds, "17");
        saver.setSwitch(Switch::Stretch, true);
        saver.setSwitch(Switch::KeepProportions, true);
        saver.setSwitch(Switch::Loop, false);
        saver.setSwitch(Switch::Mute, true);
        saver.setGradient(0x00302010, 0x00605040);
        EXPECT_TRUE(saver.setBackground(at("tile.bmp")));
        EXPECT_TRUE(saver.setSound(at("chime.wav")));
        return saver;
    }

    fs::path dir_;
};

TEST_F(EditedSaverTest, PicturesAreAddedWithWhatIsKnownOfThemAndMovedInShowOrder) {
    EditedSaver saver;
    EXPECT_FALSE(saver.modified());
    // A new saver fits and strips photos unless told otherwise.
    EXPECT_EQ(saver.document().photo.fit, kStudioFitSize);
    EXPECT_TRUE(saver.document().photo.stripMetadata);
    saver.setSwitch(Switch::FitPhotos, false);
    EXPECT_FALSE(saver.document().photo.fit);
    EXPECT_TRUE(saver.modified());
    for (const char* name : {"sea.jpg", "hill.gif", "tile.bmp", "plan.emf"})
        ASSERT_TRUE(saver.addPicture(at(name)));
    EXPECT_TRUE(saver.modified());
    const auto& sea = saver.pictures()[0];
    EXPECT_EQ(sea.input->kind, InputKind::Jpeg);
    EXPECT_EQ(sea.input->size, (picture::Size{40, 30}));
    EXPECT_EQ(sea.bytes, fs::file_size(at("sea.jpg")));
    EXPECT_EQ(saver.pictures()[1].input->kind, InputKind::Gif);
    EXPECT_EQ(saver.pictures()[2].input->size, (picture::Size{8, 6}));
    EXPECT_EQ(saver.pictures()[3].input->kind, InputKind::EnhancedMetafile);
    EXPECT_FALSE(saver.pictures()[3].input->size);

    // Each order breaks one rule for four pictures: too few entries, 2 given twice, 4 beyond the
    // last index 3, and five entries. An accepted order names each index from 0 to 3 once; a
    // refused one must leave the list as it was.
    for (const std::vector<std::size_t>& notAnOrder :
         {std::vector<std::size_t>{0, 1, 2}, {0, 1, 2, 2}, {0, 1, 2, 4}, {0, 1, 2, 3, 0}})
        EXPECT_FALSE(saver.reorderPictures(notAnOrder));
    EXPECT_EQ(names(saver), (std::vector<std::string>{"sea.jpg", "hill.gif", "tile.bmp", "plan.emf"}));
    EXPECT_TRUE(saver.reorderPictures({1, 0, 3, 2}));
    EXPECT_EQ(names(saver), (std::vector<std::string>{"hill.gif", "sea.jpg", "plan.emf", "tile.bmp"}));
    // The index counts in the current order: after the reordering 1 is sea.jpg, not hill.gif as
    // when they were added. The paths in document() must follow the same moves and removals as
    // pictures().
    saver.removePicture(1);
    EXPECT_EQ(names(saver), (std::vector<std::string>{"hill.gif", "plan.emf", "tile.bmp"}));
    EXPECT_EQ(saver.document().pictures,
              (std::vector<fs::path>{at("hill.gif"), at("plan.emf"), at("tile.bmp")}));
}

TEST_F(EditedSaverTest, AFileTheSaverWouldNotShowIsRefusedAndNothingChanges) {
    auto jpeg = bytesOf(at("sea.jpg"));
    write("notes.txt", {'h', 'i'});
    write("empty.jpg", {});
    write("cut.jpg", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20));
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"notes.txt", "notes.txt: not a picture of an accepted kind"},
        {"missing.jpg", "cannot read this file"},
        {"empty.jpg", "empty.jpg: empty file"},
        {"cut.jpg", "cut.jpg: "},
    };
    // A new saver for each row, so that the empty list and modified() being false speak for this
    // refusal alone. The same file must be refused as a background too.
    for (const auto& c : cases) {
        EditedSaver saver;
        const glimmer::Status added = saver.addPicture(at(c.file));
        ASSERT_FALSE(added) << c.file;
        EXPECT_NE(added.error().message().find(c.message), std::string::npos)
            << added.error().message();
        EXPECT_TRUE(saver.pictures().empty());
        EXPECT_FALSE(saver.modified());
        EXPECT_FALSE(saver.setBackground(at(c.file)));
        EXPECT_FALSE(saver.document().background);
    }
    EditedSaver saver;
    EXPECT_FALSE(saver.setSound(at("sea.jpg")));
    EXPECT_FALSE(saver.document().sound);
}

// Adding reads a picture larger than its head no further where its kind allows, and
// lists it as all of its bytes would; a fault past the head that came after it was added
// is found by the save, which names the file and keeps the earlier one.
TEST_F(EditedSaverTest, APictureBeyondItsHeadIsListedFromItAndAFaultPastItFailsTheSave) {
    write("wide.bmp", media::encode(media::Bmp{media::Canvas::solid(400, 300, {9, 8, 7})}));
    write("photo.jpg", media::encode(media::Jpeg{
                           .canvas = noise(700, 500), .quality = 95, .exif = media::Exif{.orientation = 6}}));
    auto cutPixels = bytesOf(at("wide.bmp"));
    cutPixels.resize(200 * 1024);
    write("cut.bmp", cutPixels);
    for (const char* name : {"wide.bmp", "photo.jpg"}) {
        SCOPED_TRACE(name);
        // Only a file longer than the head tests the short read. If one fitted into it, the
        // listing would already have seen all of its bytes and the comparisons below would prove
        // nothing.
        ASSERT_GT(fs::file_size(at(name)), kHeadBytes);
        auto listed = pictureFromFile(at(name));
        ASSERT_TRUE(listed) << listed.error().message();
        auto whole = describeInput(bytesOf(at(name)));
        ASSERT_TRUE(whole) << whole.error().message();
        EXPECT_EQ(listed->input->kind, whole->kind);
        EXPECT_EQ(listed->input->size, whole->size);
        EXPECT_EQ(listed->input->mustConvert, whole->mustConvert);
        EXPECT_EQ(listed->input->orientation, whole->orientation);
        EXPECT_EQ(listed->bytes, fs::file_size(at(name)));
    }
    // Pixels cut short show in the head: the file is refused when added.
    const glimmer::Status cut = EditedSaver().addPicture(at("cut.bmp"));
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().message().find("cut.bmp: "), 0u) << cut.error().message();
    EXPECT_NE(cut.error().message().find("bitmap: pixels"), std::string::npos);

    EditedSaver saver;
    saver.setText(TextSetting::Title, "Wide");
    for (const char* name : {"sea.jpg", "wide.bmp", "photo.jpg"}) ASSERT_TRUE(saver.addPicture(at(name)));
    ASSERT_TRUE(saver.save(at("show.scr"), at("bare.exe")));
    EXPECT_EQ(saver.pictures()[2].input->orientation, picture::Orientation::TurnedRight);
    const auto earlier = bytesOf(at("show.scr"));
    // Replaced on disk after it was added, without the saver being told. The second save has to
    // read the file again, notice the missing pixels and leave show.scr with the bytes of the
    // first save. Its message starts with the full path, where adding gave only the file name.
    write("wide.bmp", bytesOf(at("cut.bmp")));
    const glimmer::Status saved = saver.save(at("show.scr"), at("bare.exe"));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message().find(at("wide.bmp").string() + ": "), 0u)
        << saved.error().message();
    EXPECT_NE(saved.error().message().find("bitmap: pixels"), std::string::npos);
    EXPECT_EQ(bytesOf(at("show.scr")), earlier);
}

TEST(SettingFault, LimitsOfEachTypedSetting) {
    const std::string e = "\xC3\xA9";  // one character in Windows-1252, two bytes of UTF-8
    std::string e32;
    for (int i = 0; i < 32; ++i) e32 += e;
    // The title limit counts characters of the code page: e32 is 64 bytes of UTF-8 but 32
    // characters in Windows-1252, and fits. In a description a line end counts as two, whether
    // given as LF or CR LF, so 100 + 2 + 100 = 202 fits and 101 + 2 + 100 = 203 does not. A
    // description may be empty, a title may not.
    const struct {
        TextSetting setting;
        std::string text;
        bool fits;
    } cases[] = {
        {TextSetting::Title, std::string(32, 'a'), true},
        {TextSetting::Title, e32, true},
        {TextSetting::Title, std::string(33, 'a'), false},
        {TextSetting::Title, "", false},
        {TextSetting::Title, "\xE4\xB8\xAD", false},  // not in the code page
        {TextSetting::Description, std::string(100, 'a') + "\n" + std::string(100, 'b'), true},
        {TextSetting::Description, std::string(100, 'a') + "\r\n" + std::string(100, 'b'), true},
        {TextSetting::Description, std::string(101, 'a') + "\n" + std::string(100, 'b'), false},
        {TextSetting::Description, std::string(202, 'a'), true},
        {TextSetting::Description, "tab\there", false},
        {TextSetting::Description, "", true},
        {TextSetting::Url, std::string(101, 'u'), true},
        {TextSetting::Url, std::string(102, 'u'), false},
        {TextSetting::Seconds, "1", true},
        {TextSetting::Seconds, "60", true},
        {TextSetting::Seconds, "0", false},
        {TextSetting::Seconds, "61", false},
        {TextSetting::Seconds, "", false},
        {TextSetting::Seconds, "5s", false},
        {TextSetting::FitSize, "3840 x 2160", true},
        {TextSetting::FitSize, "1920x1080", true},
        {TextSetting::FitSize, "1 X 65500", true},
        {TextSetting::FitSize, "0 x 2160", false},
        {TextSetting::FitSize, "3840 x 65501", false},
        {TextSetting::FitSize, "3840", false},
        {TextSetting::FitSize, "-3840 x 2160", false},
        {TextSetting::FitSize, "", false},
    };
    for (const auto& c : cases) {
        const auto fault = settingFault(c.setting, c.text, CodePage::Windows1252);
        EXPECT_EQ(!fault, c.fits) << c.text << ": " << fault.value_or("fits");
    }
    EXPECT_EQ(settingFault(TextSetting::Title, std::string(33, 'a'), CodePage::Windows1252),
              "title: 33 characters, at most 32 fit");
    EXPECT_EQ(settingFault(TextSetting::Seconds, "0", CodePage::Windows1252),
              "seconds: a whole number from 1 to 60");
}

TEST_F(EditedSaverTest, TheFitSizeAsTypedIsTheBoxPhotosAreFittedInto) {
    EditedSaver saver;
    EXPECT_EQ(saver.text(TextSetting::FitSize), "3840 x 2160");
    saver.setText(TextSetting::FitSize, "1920 x 1080");
    EXPECT_EQ(saver.document().photo.fit, (picture::Size{1920, 1080}));
    EXPECT_TRUE(saver.modified());
    saver.setText(TextSetting::FitSize, "1920 x");  // kept as typed, the box as it was
    EXPECT_EQ(saver.document().photo.fit, (picture::Size{1920, 1080}));
    // Faults come in a fixed order and this saver has no title yet, so index 0 is the empty title
    // and the fit size is at 1. With at() a missing fault throws and fails the test instead of
    // reading past the end.
    EXPECT_EQ(saver.faults().at(1), "fit size: width x height, each from 1 to 65500");
    saver.setText(TextSetting::FitSize, "800x600");
    // Switching off empties the box but must not forget the size: switched on again, the saver
    // returns to 800 x 600, not to the 3840 x 2160 it started with.
    saver.setSwitch(Switch::FitPhotos, false);
    EXPECT_EQ(saver.document().photo.fit, std::nullopt);
    saver.setSwitch(Switch::FitPhotos, true);
    EXPECT_EQ(saver.document().photo.fit, (picture::Size{800, 600}));
}

TEST_F(EditedSaverTest, ASaverWithAFaultIsNotSavedAndTypedTextIsKept) {
    EditedSaver saver = everything();
    // setText takes text that does not fit and the fault shows only in faults(); it is save that
    // refuses. After the refusal modified() must stay true, or the changes would count as saved.
    saver.setText(TextSetting::Title, std::string(40, 't'));
    saver.setText(TextSetting::Seconds, "0");
    EXPECT_EQ(saver.text(TextSetting::Title), std::string(40, 't'));
    EXPECT_EQ(saver.faults(), (std::vector<std::string>{"title: 40 characters, at most 32 fit",
                                                        "seconds: a whole number from 1 to 60"}));
    EXPECT_FALSE(saver.save(at("out.scr"), at("bare.exe")));
    EXPECT_FALSE(fs::exists(at("out.scr")));
    EXPECT_TRUE(saver.modified());
    EXPECT_EQ(EditedSaver().faults(), (std::vector<std::string>{
                                          "title: must not be empty",
                                          "pictures: a saver shows at least one"}));
}

TEST_F(EditedSaverTest, SavedOpenedAndSavedAgainHoldsTheSameBytes) {
    EditedSaver saver = everything();
    ASSERT_TRUE(saver.save(at("first.scr"), at("bare.exe")));
    EXPECT_FALSE(saver.modified());

    // The size the status shows is the size written.
    EXPECT_EQ(saver.savedSize(fs::file_size(at("bare.exe"))).value(), fs::file_size(at("first.scr")));
    // The argument is the length of the bare image. A saver without pictures cannot be saved, so
    // there is no size to give and the result is false, not 3000.
    EXPECT_FALSE(EditedSaver().savedSize(3000));

    auto opened = EditedSaver::open(at("first.scr"), at("work"));
    ASSERT_TRUE(opened) << opened.error().message();
    EXPECT_FALSE(opened->modified());
    const SaverDocument a = saver.document(), b = opened->document();
    EXPECT_EQ(b.title, a.title);
    EXPECT_EQ(b.description, a.description);
    EXPECT_EQ(b.url, a.url);
    EXPECT_EQ(b.seconds, 17);
    EXPECT_EQ(std::tie(b.stretch, b.keepProportions, b.loop, b.mute),
              std::tie(a.stretch, a.keepProportions, a.loop, a.mute));
    EXPECT_EQ(std::tie(b.gradientStart, b.gradientStop), std::tie(a.gradientStart, a.gradientStop));
    ASSERT_EQ(opened->pictures().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bytesOf(opened->pictures()[i].file), bytesOf(saver.pictures()[i].file));
        EXPECT_EQ(opened->pictures()[i].input->size, saver.pictures()[i].input->size);
    }
    EXPECT_EQ(bytesOf(*b.background), bytesOf(at("tile.bmp")));
    EXPECT_EQ(bytesOf(*b.sound), bytesOf(at("chime.wav")));
    // image() names the bare image taken out of the package again. That is what lets the next save
    // succeed with a path where no file exists.
    EXPECT_EQ(bytesOf(*opened->image()), bytesOf(at("bare.exe")));

    // Saved without its bare image beside it: the opened saver brings its own.
    ASSERT_TRUE(opened->save(at("second.scr"), at("no-such-image.exe")));
    EXPECT_EQ(bytesOf(at("second.scr")), bytesOf(at("first.scr")));

    // The pictures of an opened saver live as long as it does.
    const fs::path work = opened->pictures()[0].file.parent_path();
    { EditedSaver gone = std::move(*opened); }
    // The move hands the folder to gone, whose destruction at the end of its block removes it. The
    // moved-from saver is still in scope here and must not keep the folder alive. The path was
    // copied before the move because the saver's pictures cannot be relied on after it.
    EXPECT_FALSE(fs::exists(work));
}

TEST_F(EditedSaverTest, AnInstallerOpensAsTheSaverItCarries) {
    ASSERT_TRUE(everything().save(at("inner.scr"), at("bare.exe")));
    write("setup.exe", glimmer::testing::buildSetup(2000, bytesOf(at("inner.scr"))));
    auto opened = EditedSaver::open(at("setup.exe"), at("work"));
    ASSERT_TRUE(opened) << opened.error().message();
    ASSERT_TRUE(opened->save(at("again.scr"), at("bare.exe")));
    EXPECT_EQ(bytesOf(at("again.scr")), bytesOf(at("inner.scr")));
}

TEST_F(EditedSaverTest, AnInstallerCarriesTheSaverAsItIsAndLeavesTheDocumentAlone) {
    write("bare-setup.exe", patternBytes(2000, 2));
    EditedSaver saver = everything();
    const InstallerChoices choices{"Caf\xC3\xA9.scr", "Caf\xC3\xA9 Setup"};
    ASSERT_TRUE(saver.makeInstaller(at("setup.exe"), choices, at("bare.exe"), at("bare-setup.exe"),
                                    at("work")));
    // Making an installer is not a save of the document, so the changes still count as unsaved.
    // Whatever was put into the work folder on the way must be gone again.
    EXPECT_TRUE(saver.modified());
    EXPECT_TRUE(fs::is_empty(at("work")));
    ASSERT_TRUE(saver.save(at("alone.scr"), at("bare.exe")));
    auto installer = glimmer::FileSource::open(at("setup.exe"));
    ASSERT_TRUE(installer);
    auto header = glimmer::readSetupHeader(**installer);
    ASSERT_TRUE(header) << header.error().message();
    // The trailer holds Windows-1252 text: the two UTF-8 bytes C3 A9 in the choices become the
    // single byte E9.
    EXPECT_EQ(header->trailer.SaverFileName, "Caf\xE9.scr");
    EXPECT_EQ(header->trailer.SaverTitle, "Caf\xE9 Setup");
    auto block = glimmer::locateSaverFile(*header);
    ASSERT_TRUE(block);
    auto inside = glimmer::readBlock(**installer, *block, "saver");
    EXPECT_EQ(inside.value(), bytesOf(at("alone.scr")));

    const struct {
        InstallerChoices choices;
        const char* message;
    } refused[] = {
        {{"sub\\sea.scr", "Sea"}, "not a plain file name"},
        {{"sea.exe", "Sea"}, "must end in .scr"},
        {{"sea.scr", ""}, "installer title: must not be empty"},
        {{"sea.scr", std::string(33, 't')}, "title: 33 characters, at most 32 fit"},
    };
    for (const auto& r : refused) {
        const glimmer::Status made = saver.makeInstaller(at("refused.exe"), r.choices, at("bare.exe"),
                                                         at("bare-setup.exe"), at("work"));
        ASSERT_FALSE(made) << r.message;
        EXPECT_NE(made.error().message().find(r.message), std::string::npos) << made.error().message();
        EXPECT_FALSE(fs::exists(at("refused.exe")));
    }
}

// Every file under the test's folder with its bytes: what a cancelled save must leave.
std::map<fs::path, std::vector<std::uint8_t>> filesUnder(const fs::path& dir) {
    std::map<fs::path, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        files[entry.path()] = entry.is_regular_file() ? bytesOf(entry.path()) : std::vector<std::uint8_t>{};
    // A folder is entered with empty bytes, so an empty folder left behind changes the result as
    // well. The map is sorted by path, so two snapshots compare equal whatever order the folder
    // was listed in.
    return files;
}

TEST_F(EditedSaverTest, ACancelledSaveLeavesTheEarlierFileAndNothingElse) {
    write("bare-setup.exe", patternBytes(2000, 2));
    EditedSaver earlier = everything();
    ASSERT_TRUE(earlier.save(at("show.scr"), at("bare.exe")));
    EditedSaver saver = everything();
    // Another picture, so that the stopped save would write other bytes.
    ASSERT_TRUE(saver.addPicture(at("plan.emf")));
    // The share of the work at which the user cancels: before it starts, while the
    // pictures are read, while the file is written, and once the last byte is written.
    for (const double cancelAt : {-1.0, 0.0, 0.2, 0.6, 1.0}) {
        for (const bool installer : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "cancelled at " << cancelAt
                                              << (installer ? " making an installer" : " saving"));
            if (installer) {
                // Made before the snapshot and by the other saver, so that the cancelled run finds
                // an earlier setup.exe and would replace it with different bytes.
                ASSERT_TRUE(earlier.makeInstaller(at("setup.exe"), {"show.scr", "Show"},
                                                  at("bare.exe"), at("bare-setup.exe"), at("work")));
            }
            const auto before = filesUnder(dir_);
            std::stop_source cancel;
            if (cancelAt < 0) cancel.request_stop();
            bool reported = false;
            // The callback asks for the stop at the first report at or past cancelAt: at 0.2, a
            // report of 0.15 lets the work go on and one of 0.25 stops it. At 1.0 the request
            // comes with a report of the full share, so the token has to be looked at once more
            // after it, before the earlier file is replaced.
            const SaveWatch watch{cancel.get_token(), [&](double share) {
                                      EXPECT_GE(share, 0.0);
                                      EXPECT_LE(share, 1.0);
                                      reported = true;
                                      if (share >= cancelAt) cancel.request_stop();
                                  }};
            const glimmer::Status done =
                installer ? saver.makeInstaller(at("setup.exe"), {"show.scr", "Show"},
                                                at("bare.exe"), at("bare-setup.exe"), at("work"),
                                                watch)
                          : saver.save(at("show.scr"), at("bare.exe"), watch);
            ASSERT_FALSE(done);
            EXPECT_EQ(done.error().kind, glimmer::ErrorKind::Cancelled);
            // With the stop requested beforehand nothing may be reported. In the other rounds a
            // report must have come, since only a report triggers the stop.
            EXPECT_EQ(reported, cancelAt >= 0);
            EXPECT_EQ(filesUnder(dir_), before);
            EXPECT_TRUE(saver.modified());
        }
    }
    // Not cancelled, the same saver is written in full.
    double last = 0;
    // A default stop token can never be stopped, so this save runs to its end. The shares must not
    // go down and must finish at 1. The file then holds four pictures, three from everything() and
    // plan.emf, so the cancelled rounds took nothing from the saver.
    ASSERT_TRUE(saver.save(at("show.scr"), at("bare.exe"), {{}, [&](double share) {
                               EXPECT_GE(share, last);
                               last = share;
                           }}));
    EXPECT_DOUBLE_EQ(last, 1.0);
    EXPECT_EQ(EditedSaver::open(at("show.scr"), at("work"))->pictures().size(), 4U);
}

TEST_F(EditedSaverTest, APackageTheReadersRefuseGivesTheirMessage) {
    ASSERT_TRUE(everything().save(at("good.scr"), at("bare.exe")));
    auto damaged = bytesOf(at("good.scr"));
    damaged.resize(damaged.size() - 1);  // the marker no longer ends the file
    write("damaged.scr", damaged);
    // The package reader is asked directly for its own error on the same bytes. What open reports
    // must be that message unchanged, with the file name and a few words put in front.
    glimmer::MemorySource damagedSource(damaged);
    auto readers = glimmer::indexSaverFile(damagedSource);
    ASSERT_FALSE(readers);

    auto opened = EditedSaver::open(at("damaged.scr"), at("work"));
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message(),
              "damaged.scr: not a valid saver file: " + readers.error().message());
    // No opened saver exists that could remove its folder later, so a failed open must leave
    // nothing in work itself.
    EXPECT_TRUE(fs::is_empty(at("work")));
    EXPECT_FALSE(EditedSaver::open(at("sea.jpg"), at("work")));
    EXPECT_FALSE(EditedSaver::open(at("missing.scr"), at("work")));
}

}  // namespace
}  // namespace authoring
