// Photos turned upright as their EXIF orientation says, in every mode, on every monitor,
// in the preview and as the background: each orientation's marked corner is top left.
#include <gtest/gtest.h>

#include <vector>

#include "picture/placement.h"
#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"
#include "tools/media/colour.h"
#include "tools/media/pictures.h"
#include "ui/image_control.h"
#include "ui/window.h"

namespace {

using fixtures::pixelOf;
using fixtures::SaverRun;
using fixtures::SettingsKey;

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255);

// A photo stored 64 x 32 with a colour in each quarter: red top left, green top right,
// blue bottom left, white bottom right.
glimmer::BlockInput photo(int orientation) {
    media::Exif exif;
    exif.orientation = static_cast<std::uint16_t>(orientation);
    const media::Canvas canvas =
        media::Canvas::quarters(64, 32, media::fromColorRef(kRed), media::fromColorRef(kGreen),
                                media::fromColorRef(kBlue), media::fromColorRef(kWhite));
    return glimmer::memoryBlock(
        ".jpg", media::encode(media::Jpeg{canvas, 95, media::JpegColours::YCbCr, exif}));
}

// What each orientation shows in its four corners, and whether it stands upright.
struct Shown {
    int orientation;
    COLORREF topLeft, topRight, bottomLeft, bottomRight;
    bool portrait;
};

constexpr Shown kOrientations[] = {
    {1, kRed, kGreen, kBlue, kWhite, false}, {2, kGreen, kRed, kWhite, kBlue, false},
    {3, kWhite, kBlue, kGreen, kRed, false}, {4, kBlue, kWhite, kRed, kGreen, false},
    {5, kRed, kBlue, kGreen, kWhite, true},  {6, kBlue, kRed, kWhite, kGreen, true},
    {7, kWhite, kGreen, kBlue, kRed, true},  {8, kGreen, kWhite, kRed, kBlue, true},
};

// The corners of `place` in `window`, 3 pixels inside against the coder's blurred edges.
void expectCorners(HWND window, picture::Rect place, const Shown& shown) {
    const int left = place.left + 3, right = place.right - 4;
    const int top = place.top + 3, bottom = place.bottom - 4;
    EXPECT_TRUE(media::closeTo(pixelOf(window, left, top), shown.topLeft, 40)) << "top left";
    EXPECT_TRUE(media::closeTo(pixelOf(window, right, top), shown.topRight, 40)) << "top right";
    EXPECT_TRUE(media::closeTo(pixelOf(window, left, bottom), shown.bottomLeft, 40))
        << "bottom left";
    EXPECT_TRUE(media::closeTo(pixelOf(window, right, bottom), shown.bottomRight, 40))
        << "bottom right";
}

glimmer::SaverContent contentOf(glimmer::BlockInput picture, picture::PictureMode mode) {
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Upright");
    content.settings.Stretch = mode.stretch;
    content.settings.KeepProportions = mode.keepProportions;
    content.pictures.push_back(std::move(picture));
    return content;
}

// Where the photo, 32 x 64 when it stands, lands in the picture control as it fits it.
picture::Rect placed(const ui::ImageControl& control, const Shown& shown) {
    const picture::Size photo = shown.portrait ? picture::Size{32, 64} : picture::Size{64, 32};
    return picture::placePicture(photo, ui::clientSize(control.window()),
                                 {control.stretch(), control.keepProportions()});
}

struct Upright : testing::Test {
    SettingsKey key{"Upright"};
};

TEST_F(Upright, EachOrientationShowsItsCornerTopLeftInEveryModeAndInThePreview) {
    const struct {
        const char* label;
        picture::PictureMode mode;
        const wchar_t* arguments;
    } modes[] = {{"centred", {false, false}, L"/s"},
                 {"stretched", {true, false}, L"/s"},
                 {"kept in proportion", {false, true}, L"/s"},
                 {"scaled in proportion", {true, true}, L"/s"},
                 {"preview", {false, false}, L"/p"},
                 {"preview in proportion", {false, true}, L"/p"}};
    for (const Shown& shown : kOrientations) {
        for (const auto& mode : modes) {
            SCOPED_TRACE(testing::Message() << shown.orientation << " " << mode.label);
            SaverRun run(
                fixtures::writeSaverFile("upright", contentOf(photo(shown.orientation), mode.mode)),
                mode.arguments, {{0, 0, 600, 400}});
            run.waitForPicture();
            const ui::ImageControl& picture = fixtures::screenOf(run.window()).Picture;
            expectCorners(picture.window(), placed(picture, shown), shown);
        }
    }
}

TEST_F(Upright, EveryMonitorShowsThePhotoUprightInProportion) {
    const Shown& turnedRight = kOrientations[5];
    SaverRun run(fixtures::writeSaverFile("upright_monitors", contentOf(photo(6), {true, true})),
                 L"/s", {{0, 0, 600, 400}, {-400, 0, 0, 300}});
    run.waitForPicture();
    ASSERT_EQ(run.window().state().screens.size(), 2u);
    for (std::size_t m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        const ui::ImageControl& picture = fixtures::screenOf(run.window(), m).Picture;
        const picture::Rect place = placed(picture, turnedRight);
        // A portrait on a landscape monitor: as high as the monitor, narrower than it.
        EXPECT_EQ(place.height(), ui::clientSize(picture.window()).height);
        EXPECT_LT(place.width(), place.height());
        expectCorners(picture.window(), place, turnedRight);
    }
}

TEST_F(Upright, TheBackgroundPictureIsTiledUpright) {
    // Turned right, the 64 x 32 photo is a tile of 32 x 64: blue at its top left, red at
    // its top right, white at its bottom left; the next tile starts 32 pixels across.
    glimmer::SaverContent content;
    content.settings = fixtures::packageSettings("Upright");
    content.pictures.push_back(
        glimmer::memoryBlock(".bmp", fixtures::solidBitmap(4, 4, RGB(0, 0, 0))));
    content.background = photo(6);
    SaverRun run(fixtures::writeSaverFile("upright_background", content), L"/s",
                 {{0, 0, 600, 400}});
    run.waitForPicture();
    const HWND background = fixtures::screenOf(run.window()).Bg.window();
    expectCorners(background, {0, 0, 32, 64}, kOrientations[5]);
    expectCorners(background, {32, 64, 64, 128}, kOrientations[5]);
}

}  // namespace
