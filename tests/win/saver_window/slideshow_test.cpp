// The slideshow in full-screen and preview mode: order, skipping, the background, the
// sound and the temporary files, with pictures the tests make.
#include <gtest/gtest.h>

#include <fstream>

#include "common/saver_trailer.h"
#include "saver/logic/temporary_name.h"
#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"
#include "tests/win/saver_window/window_pixels.h"
#include "ui/dib.h"
#include "ui/text.h"

namespace {

using fixtures::centreOf;
using fixtures::pixelOf;
using fixtures::SaverRun;
using fixtures::SettingsKey;

// The tests compare most pixels with these for exact equality, so the colours have to reach the
// window unchanged.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

glimmer::BlockInput solid(COLORREF colour, int width = 40, int height = 30) {
    return glimmer::memoryBlock(".bmp", fixtures::solidBitmap(width, height, colour));
}

// Cut to 20 bytes, the file keeps its 14-byte bitmap file header and only 6 bytes of the header
// that gives the size. The type is still recognisable, but there is nothing to decode.
glimmer::BlockInput damaged() {
    fixtures::Bytes bytes = fixtures::solidBitmap(40, 30, kRed);
    bytes.resize(20);
    return glimmer::memoryBlock(".bmp", bytes);
}

// The title must match the one the fixture's SettingsKey empties, or settings stored by an earlier
// run would override the package's. The order of `pictures` is the order the tests expect on
// screen.
glimmer::SaverContent contentOf(std::vector<glimmer::BlockInput> pictures) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Slideshow");
    content.pictures = std::move(pictures);
    return content;
}

std::vector<std::filesystem::path> temporaryFiles(const SaverRun& run) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(run.temporaryFolder()))
        files.push_back(entry.path().filename());
    return files;
}

// The key is emptied before each test body and again after it. A SaverRun is local to the body, so
// it has ended by the time the key is let go of.
struct Slideshow : testing::Test {
    SettingsKey key{"Slideshow"};
};

TEST_F(Slideshow, ShowsPictureZeroAtTheStartThenTheDirectoryOrderRoundAgain) {
    SaverRun run(
        fixtures::writeSaverFile("order", contentOf({solid(kRed), solid(kGreen), solid(kBlue)})),
        L"/s");
    saver::TSSWindow& window = run.window();
    // Checked before any message is handled: pictures are prepared off the window's thread, so
    // none can be on screen yet.
    EXPECT_TRUE(window.state().pictureChangeWaiting) << "the first picture follows the window";
    run.waitForPicture();
    EXPECT_EQ(centreOf(window), kRed);
    // nextPicture is already one ahead of the picture on screen: with picture 0 showing, it is 1.
    EXPECT_EQ(window.state().nextPicture, 1);
    EXPECT_TRUE(window.state().timerEnabled);
    EXPECT_EQ(window.state().timerInterval, 7000u);
    // Picture 0 is showing, so the four ticks show 1, 2, 0 and 1: after the last of three pictures
    // the index wraps to 0.
    for (COLORREF expected : {kGreen, kBlue, kRed, kGreen}) {
        // Called directly instead of through run.tick(), so the state is read before the test
        // handles any messages. The picture must therefore have been ready when the tick came.
        window.TimerTimer();
        EXPECT_FALSE(window.state().pictureChangeWaiting) << "prepared before the tick";
        EXPECT_EQ(centreOf(window), expected);
        // Gives the following picture time to be prepared. Without this wait the next tick could
        // still find a change waiting.
        run.waitForPicture();
    }
    // The run is still open here, so the folder is empty because the pictures' files have been
    // deleted, not because the run has cleaned up.
    EXPECT_TRUE(temporaryFiles(run).empty());
}

TEST_F(Slideshow, OnePictureIsDrawnAnewAtEveryTick) {
    SaverRun run(fixtures::writeSaverFile("single", contentOf({solid(kGreen)})), L"/s");
    run.waitForPicture();
    for (int tick = 0; tick < 3; ++tick) {
        // With a single picture the index after 0 wraps straight back to 0, so each tick asks for
        // the same picture again.
        EXPECT_EQ(run.window().state().nextPicture, 0);
        EXPECT_EQ(centreOf(run.window()), kGreen);
        run.tick();
    }
}

TEST_F(Slideshow, SecondsZeroKeepsTheFirstPictureWithATimerThatNeverFires) {
    glimmer::SaverContent content = contentOf({solid(kRed), solid(kGreen)});
    content.settings.Seconds = 0;
    SaverRun run(fixtures::writeSaverFile("seconds0", content), L"/s");
    run.waitForPicture();
    EXPECT_EQ(run.window().state().timerInterval, 0u);
    // Handling messages for 300 ms gives a timer that does fire the chance to show green and move
    // nextPicture from 1 back to 0.
    const auto until = ::GetTickCount64() + 300;
    while (::GetTickCount64() < until) run.application.processMessages();
    EXPECT_EQ(centreOf(run.window()), kRed);
    EXPECT_EQ(run.window().state().nextPicture, 1);
}

TEST_F(Slideshow, APictureThatCannotBeShownIsSkippedAtOnceWithoutAMessage) {
    // Entry 1 is cut short and entry 2 has an unknown extension. One tick from picture 0 must pass
    // over both and reach entry 3, after which the index wraps from 4 to 0.
    glimmer::SaverContent content =
        contentOf({solid(kRed), damaged(), glimmer::memoryBlock(".xyz", {1, 2, 3}), solid(kBlue)});
    SaverRun run(fixtures::writeSaverFile("damaged", content), L"/s");
    run.waitForPicture();
    saver::TSSWindow& window = run.window();
    EXPECT_EQ(centreOf(window), kRed);
    run.tick();
    EXPECT_EQ(centreOf(window), kBlue);
    EXPECT_EQ(window.state().nextPicture, 0);
    EXPECT_TRUE(run.system.messageBoxes.empty());
    EXPECT_TRUE(temporaryFiles(run).empty());
}

TEST_F(Slideshow, WhenNoPictureCanBeShownTheBackgroundStaysAlone) {
    SaverRun run(fixtures::writeSaverFile("all_damaged", contentOf({damaged(), damaged()})), L"/s");
    run.waitForPicture();
    saver::TSSWindow& window = run.window();
    // Pictures that cannot be shown do not end the run, unlike a background that cannot be
    // decoded.
    EXPECT_EQ(run.system.endRequests, 0);
    const HWND picture = fixtures::screenOf(window).Picture.window();
    const picture::Size size = ui::clientSize(picture);
    // With no picture to draw, the control shows the background behind it. The top row is where
    // the gradient has its start colour, black.
    EXPECT_EQ(pixelOf(picture, size.width / 2, 0), RGB(0, 0, 0));
    run.tick();
    EXPECT_TRUE(run.system.messageBoxes.empty());
}

TEST_F(Slideshow, AnEmptyDirectoryShowsTheBackgroundAlone) {
    // The file is written with one picture and then only the count in its trailer is changed, so
    // the rest of the package stays as it was.
    auto path = fixtures::writeSaverFile("empty_directory", contentOf({solid(kRed)}));
    {
        constexpr std::size_t kImageCountAt =
            glimmer::fieldNamed(glimmer::kSaverTrailerFields, "ImageCount").at;
        // Opening for both reading and writing keeps the existing contents, where writing alone
        // would empty the file. The inner block closes the stream, so the change is on disk before
        // the run opens the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // The trailer ends the file, so the field lies its tail size less its offset before the
        // end: in a tail of 100 bytes, a field at 8 is reached by seeking -92. The cast comes
        // before the minus sign because negating an unsigned size would wrap to a huge positive
        // number.
        file.seekp(-static_cast<std::streamoff>(glimmer::kSaverTailSize - kImageCountAt),
                   std::ios::end);
        const char zero[4] = {};
        file.write(zero, 4);
    }
    SaverRun run(path, L"/s");
    run.waitForPicture();
    saver::TSSWindow& window = run.window();
    EXPECT_EQ(window.state().pictureCount, 0u);
    EXPECT_TRUE(window.state().timerEnabled);
    run.tick();
    // With no pictures there is no index to move on to, so a tick must leave it at 0.
    EXPECT_EQ(window.state().nextPicture, 0);
    EXPECT_EQ(run.system.endRequests, 0);
}

TEST_F(Slideshow, PicturesAreCentredUnlessStretched) {
    for (const bool stretch : {false, true}) {
        SCOPED_TRACE(stretch);
        glimmer::SaverContent content = contentOf({solid(kGreen, 300, 100)});
        content.settings.Stretch = stretch;
        SaverRun run(fixtures::writeSaverFile("stretch", content), L"/s");
        run.waitForPicture();
        const HWND picture = fixtures::screenOf(run.window()).Picture.window();
        const picture::Size size = ui::clientSize(picture);
        // A corner shows the picture only when it is stretched over the whole window.
        EXPECT_EQ(pixelOf(picture, 2, 2) == kGreen, stretch);
        EXPECT_EQ(pixelOf(picture, size.width / 2, size.height / 2), kGreen);
        // Centred, the 300-pixel picture starts 150 pixels left of the middle, so 151 to the left
        // is the first column outside it. In a control 1000 wide the picture starts at 349 + 1 =
        // 350.
        EXPECT_EQ(pixelOf(picture, size.width / 2 - 151, size.height / 2) == kGreen, stretch);
    }
}

TEST_F(Slideshow, PreviewStretchesThePicturesButKeepsTheSetting) {
    SaverRun run(fixtures::writeSaverFile("preview", contentOf({solid(kGreen, 10, 10)})), L"/p");
    run.waitForPicture();
    EXPECT_TRUE(fixtures::screenOf(run.window()).Picture.stretch());
    EXPECT_FALSE(run.window().cbStretch.checked());
    // A 10 x 10 picture that was merely centred would leave this corner to the background.
    EXPECT_EQ(pixelOf(fixtures::screenOf(run.window()).Picture.window(), 1, 1), kGreen);
    run.window().close();
    // Index 1 is Stretch. The 0 shows that closing stored it as off, though the preview stretched;
    // a missing value would read -1.
    EXPECT_EQ(key.storedSettings()[1], 0);
}

TEST_F(Slideshow, TheGradientRunsFromTheStartColourAtTheTopToTheStopColourAtTheBottom) {
    SaverRun run(fixtures::writeSaverFile("gradient", contentOf({solid(kRed, 4, 4)})), L"/s");
    run.waitForPicture();
    const HWND background = fixtures::screenOf(run.window()).Bg.window();
    const picture::Size size = ui::clientSize(background);
    EXPECT_EQ(pixelOf(background, 5, 0), RGB(0, 0, 0));
    // The last row must have the stop colour exactly, not a shade one step short of it.
    EXPECT_EQ(pixelOf(background, 5, size.height - 1), RGB(255, 255, 255));
    EXPECT_EQ(run.window().color(), RGB(0, 0, 0));
    EXPECT_FALSE(fixtures::screenOf(run.window()).Bg.showsTexture());
}

TEST_F(Slideshow, ABackgroundPictureIsTiledInsteadOfTheGradient) {
    glimmer::SaverContent content = contentOf({solid(kRed, 4, 4)});
    content.background = glimmer::memoryBlock(".bmp", fixtures::solidBitmap(64, 64, kBlue));
    SaverRun run(fixtures::writeSaverFile("texture", content), L"/s");
    run.waitForPicture();
    EXPECT_TRUE(fixtures::screenOf(run.window()).Bg.showsTexture());
    const HWND background = fixtures::screenOf(run.window()).Bg.window();
    const picture::Size size = ui::clientSize(background);
    EXPECT_EQ(pixelOf(background, 0, 0), kBlue);
    // The far corner usually falls in a tile cut off by the edge: a height of 1080 holds 16 tiles
    // of 64 and 56 rows more.
    EXPECT_EQ(pixelOf(background, size.width - 1, size.height - 1), kBlue);
    EXPECT_TRUE(temporaryFiles(run).empty());
}

TEST_F(Slideshow, ABackgroundThatCannotBeDecodedEndsTheRunWithoutAMessage) {
    glimmer::SaverContent content = contentOf({solid(kRed)});
    // The bytes carry the bitmap signature but end inside the file header, so the type is accepted
    // and decoding is what fails.
    content.background = glimmer::memoryBlock(".bmp", {'B', 'M', 0, 0});
    SaverRun run(fixtures::writeSaverFile("bad_background", content), L"/s");
    run.waitForPicture();
    EXPECT_EQ(run.system.endRequests, 1);
    EXPECT_TRUE(run.system.messageBoxes.empty());
    EXPECT_FALSE(run.window().state().timerEnabled);
    EXPECT_TRUE(temporaryFiles(run).empty());
}

// A file that cannot be opened gives an empty result, so callers check separately that it exists.
// Binary mode keeps line-end bytes as they are.
fixtures::Bytes fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(Slideshow, TheSoundIsWrittenFromItsPlaceOnlyWhenItIsPlayedAndDeletedAtClose) {
    // The second case puts a background in the package as well, so the sound's place has to be
    // worked out past it. The fourth shows that the extension is compared with regard to case.
    const struct {
        const char* name;
        const char* ext;
        bool background;
        bool mutedByUser;
        bool written;
    } cases[] = {
        {"wav without background", ".wav", false, false, true},
        {"wav after the background", ".wav", true, false, true},
        {"muted by the user", ".wav", false, true, false},
        {"upper-case extension", ".WAV", false, false, false},
        {"another type", ".ogg", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This key hides the fixture's and is made afresh for each case, so a Mute stored in one
        // cannot silence the next. It has to be filled before the run is made, which reads the
        // settings.
        SettingsKey key("Sound");
        if (c.mutedByUser) key.writeInteger(L"Mute", 1);
        glimmer::SaverContent content = contentOf({solid(kRed)});
        content.settings.Title = "Sound";
        if (c.background)
            content.background = glimmer::memoryBlock(".bmp", fixtures::solidBitmap(8, 8, kBlue));
        content.sound = glimmer::memoryBlock(c.ext, fixtures::shortWave());
        SaverRun run(fixtures::writeSaverFile("sound", content), L"/s");
        run.waitForPicture();
        EXPECT_EQ(run.system.endRequests, 0);
        EXPECT_TRUE(run.system.messageBoxes.empty());
        const auto sound =
            run.temporaryFolder() /
            saver::temporaryFileName(L"SSSND", ::GetCurrentProcessId(), ui::widenAnsi(c.ext));
        EXPECT_EQ(std::filesystem::exists(sound), c.written);
        if (c.written) {
            EXPECT_EQ(fileBytes(sound), fixtures::shortWave());
        }
        // The window is closed while the run lives on, because ending the run removes the whole
        // folder and would hide a sound file left behind.
        run.window().close();
        EXPECT_TRUE(temporaryFiles(run).empty());
        EXPECT_FALSE(run.window().MPlay.isOpen());
    }
}

TEST_F(Slideshow, TheSoundStartsAgainOnlyOnASuccessfulCompletionWithLoopOn) {
    const struct {
        bool loop;
        WPARAM report;
        bool playsAgain;
    } cases[] = {{true, MCI_NOTIFY_SUCCESSFUL, true},
                 {true, MCI_NOTIFY_ABORTED, false},
                 {true, MCI_NOTIFY_SUPERSEDED, false},
                 {true, MCI_NOTIFY_FAILURE, false},
                 {false, MCI_NOTIFY_SUCCESSFUL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loop << " " << c.report);
        glimmer::SaverContent content = contentOf({solid(kRed)});
        content.settings.Loop = c.loop;
        content.sound = glimmer::memoryBlock(".wav", fixtures::shortWave());
        SaverRun run(fixtures::writeSaverFile("loop", content), L"/s");
        saver::TSSWindow& window = run.window();
        // The checks below depend on an open player, so the test stops here without one.
        ASSERT_TRUE(window.MPlay.isOpen());
        EXPECT_EQ(window.MPlay.notify(), c.loop) << "a looping start asks for the report";
        // A restart gives its play command the notify switch, which that takes.
        window.MPlay.setNotify(true);
        ::SendMessageW(window.MPlay.window(), MM_MCINOTIFY, c.report, 0);
        // Only the first case restarts, which uses up the switch set above and leaves it false. In
        // the other four nothing plays and it stays true.
        EXPECT_EQ(window.MPlay.notify(), !c.playsAgain);
    }
}

// The slideshow needs no window to prepare a picture: it locates the block in the file
// and decodes it through its temporary file; an entry the file cannot hold is refused
// before anything is read or written.
TEST(SlideshowAlone, DecodesAPictureAndRefusesOneOutsideTheFile) {
    const auto path = fixtures::writeSaverFile("alone", contentOf({solid(kRed, 40, 30)}));
    const fixtures::ScratchFolder temporary(std::filesystem::temp_directory_path() /
                                            "glimmer_slideshow_alone");
    auto file = glimmer::FileSource::open(path);
    ASSERT_TRUE(file.ok());
    auto header = glimmer::readSaverHeader(**file);
    ASSERT_TRUE(header.ok());
    auto directory = glimmer::readSaverDirectory(**file, *header, glimmer::EmptyShow::Refused);
    ASSERT_TRUE(directory.ok());
    // Both bad entries are copies of the good one with only the offset changed, so the offset
    // alone can cause the refusal.
    glimmer::ImageEntry negative = directory->front(), beyond = directory->front();
    negative.ImageOffset = -40;
    // A block starting where the package ends has no room for even one byte.
    beyond.ImageOffset = static_cast<std::int32_t>(header->packageEnd);
    saver::Slideshow slides;
    // The folder is passed with its closing backslash. The three entries become indices 0, 1 and
    // 2, which the calls below use.
    slides.start({path, *header, temporary.path().wstring() + L"\\"},
                 {directory->front(), negative, beyond});
    const auto shown = slides.picture(0);
    ASSERT_TRUE(shown.ok());
    EXPECT_EQ(shown->size().width, 40);
    EXPECT_EQ(shown->size().height, 30);
    const struct {
        int index;
        glimmer::ErrorKind kind;
    } refused[] = {{1, glimmer::ErrorKind::Negative}, {2, glimmer::ErrorKind::OutOfRange}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.index);
        const auto picture = slides.picture(c.index);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error().kind, c.kind);
    }
    // `shown` is still held here, so a decoded picture does not depend on its temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

}  // namespace
