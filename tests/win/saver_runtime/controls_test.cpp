/*
 * Checks which pixels the picture control shows, alone and over its gradient or tiled background,
 * on a 1024 x 768 area. Most pictures are plain green with single red markers, so where a marker
 * turns up tells how the picture was centred, cut or stretched. The fixture puts both controls
 * into a window that is never shown and makes the background the picture's backdrop. A test sets
 * colours, texture, picture or stretching first and then has the picture control paint into a
 * bitmap. Such a shot does not follow later changes, so each change needs a new one.
 */
#include <gtest/gtest.h>

#include "picture_fixtures.h"
#include "tests/support/exact_area_average.h"
#include "ui/background.h"
#include "ui/image_control.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Pixels are 0xAARRGGBB, while setGradientColors takes 0x00BBGGRR: the same red is 0x0000FF there.
// Black and white read alike in both orders.
constexpr std::uint32_t kMarker = 0xFFFF0000u;  // red
constexpr std::uint32_t kFill = 0xFF00FF00u;    // green
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// A raster picture of `size` in green with a red pixel at each of `markers`.
ui::Picture markedPicture(picture::Size size, std::initializer_list<POINT> markers) {
    // Markers are in the picture's own coordinates, counted from its top left, and must lie inside
    // size.
    ui::Dib raster(size.width, size.height);
    std::ranges::fill(raster.pixels(), kFill);
    for (const POINT& p : markers) raster.row(p.y)[p.x] = kMarker;
    return ui::Picture(std::move(raster));
}

// The window the controls live in, and the two controls as the saver stacks them.
class ControlsTest : public ::testing::Test {
  protected:
    ControlsTest()
        : form_(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kScreenWidth, kScreenHeight,
                                  nullptr, nullptr, nullptr, nullptr)),
          bg_(form_.get(), kClient),
          picture_(form_.get(), kClient) {
        // Without this link the picture control would have no background to show around a small
        // picture or through transparent parts.
        picture_.setBackdrop(&bg_);
    }

    // What the picture control shows, through the same paint function as WM_PAINT.
    ui::Dib screen() {
        // WM_PRINTCLIENT paints into the bitmap's device context, so the window need not be
        // visible. GDI may hold drawing back in a batch; it must be flushed before the pixels are
        // read straight from memory.
        ui::Dib shot(kScreenWidth, kScreenHeight);
        ::SendMessageW(picture_.window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shot.dc()),
                       PRF_CLIENT);
        ::GdiFlush();
        return shot;
    }

    static constexpr RECT kClient{0, 0, kScreenWidth, kScreenHeight};
    // Declared first because both controls are created inside this window; members are destroyed
    // in reverse, so the window goes last, and the background outlives the picture control that
    // refers to it.
    ui::OwnedWindow form_;
    ui::Background bg_;
    ui::ImageControl picture_;
};

// GDI drawing does not keep the alpha byte dependable, so it is forced to opaque before comparing
// with the constants above.
std::uint32_t at(ui::Dib& shot, int x, int y) { return shot.row(y)[x] | 0xFF000000u; }

ui::Picture rasterPicture(const std::vector<std::uint32_t>& pixels, picture::Size size) {
    // The pixels come row by row from the top, and there must be no more than width * height of
    // them.
    ui::Dib raster(size.width, size.height);
    std::ranges::copy(pixels, raster.pixels().begin());
    return ui::Picture(std::move(raster));
}

}  // namespace

TEST_F(ControlsTest, LargePictureIsCentredAndCutAlikeOnBothSides) {
    bg_.setGradientColors(0x000000, 0x000000);
    // The control takes a function that makes the picture, not the picture itself, so that it can
    // ask again when the view changes. The markers are the first and last pixels left visible:
    // (1600 - 1024) / 2 = 288 and (1200 - 768) / 2 = 216, then 288 + 1023 = 1311 and 216 + 767 =
    // 983.
    EXPECT_TRUE(picture_.setPicture([] {
        return markedPicture({1600, 1200}, {{288, 216}, {1311, 983}});
    }));
    ui::Dib shot = screen();
    EXPECT_EQ(at(shot, 0, 0), kMarker) << "288 and 216 cut off at the left and top";
    EXPECT_EQ(at(shot, 1023, 767), kMarker) << "and as many at the right and bottom";
    EXPECT_EQ(at(shot, 1, 1), kFill);
}

TEST_F(ControlsTest, SmallPictureCentredOnTheBackgroundThenStretched) {
    bg_.setGradientColors(0x000000, 0x000000);
    EXPECT_TRUE(picture_.setPicture([] { return markedPicture({300, 100}, {{0, 0}, {299, 99}}); }));
    ui::Dib shot = screen();
    // The left edge is (1024 - 300) / 2 = 362 and the top (768 - 100) / 2 = 334; the last pixel is
    // at 362 + 299 = 661 and 334 + 99 = 433.
    EXPECT_EQ(at(shot, 362, 334), kMarker);
    EXPECT_EQ(at(shot, 661, 433), kMarker);
    EXPECT_EQ(at(shot, 361, 334), kBlack) << "the background shows around the picture";
    EXPECT_EQ(at(shot, 662, 433), kBlack);

    picture_.setStretch(true);
    shot = screen();
    // Stretching does not keep the proportions: one picture pixel becomes about 3.4 wide and 7.7
    // high, so each corner of the screen lies wholly within a marker.
    EXPECT_EQ(at(shot, 0, 0), kMarker) << "stretched over the whole control";
    EXPECT_EQ(at(shot, 1023, 767), kMarker);
    EXPECT_EQ(at(shot, 512, 384), kFill);
}

TEST_F(ControlsTest, BitmapFollowsEachPicturesSize) {
    EXPECT_TRUE(picture_.setPicture([] { return markedPicture({1600, 1200}, {}); }));
    EXPECT_TRUE(picture_.setPicture([] { return markedPicture({2, 2}, {{0, 0}}); }));
    ui::Dib shot = screen();
    // The 2 x 2 picture starts at (1024 - 2) / 2 = 511 and (768 - 2) / 2 = 383. The pixel to its
    // left would still be green if the first picture had stayed.
    EXPECT_EQ(at(shot, 511, 383), kMarker);
    EXPECT_EQ(at(shot, 512, 384), kFill);
    EXPECT_NE(at(shot, 510, 383), kFill) << "nothing of the larger picture is left";
}

// A picture cut to the screen while centred is asked for again once it is stretched or
// the control grows, as when the preview turns stretching on after its first picture.
TEST_F(ControlsTest, ChangedViewBringsThePictureInAnew) {
    // The control keeps the function after setPicture returns and calls it again from setStretch,
    // so what it captures by reference must live that long.
    int asked = 0;
    EXPECT_TRUE(picture_.setPicture([&asked] {
        ++asked;
        // Corners of two by two, which a shrinking stretch cannot miss.
        return markedPicture({1600, 1200}, {{0, 0},
                                            {1, 0},
                                            {0, 1},
                                            {1, 1},
                                            {1598, 1198},
                                            {1599, 1198},
                                            {1598, 1199},
                                            {1599, 1199}});
    }));
    picture_.setStretch(true);
    EXPECT_EQ(asked, 2);
    ui::Dib shot = screen();
    // One screen pixel covers 1600 / 1024 = 1.5625 picture pixels each way, less than the two of a
    // corner mark, so the average there is pure red.
    EXPECT_EQ(at(shot, 0, 0), kMarker) << "the whole picture over the whole control";
    EXPECT_EQ(at(shot, 1023, 767), kMarker);

    picture_.setStretch(true);
    EXPECT_EQ(asked, 2) << "the same view needs nothing new";
}

TEST_F(ControlsTest, GradientRunsFromStartAtTopToStopAtBottom) {
    bg_.setGradientColors(0x000000, 0xFFFFFF);
    ui::Dib shot = screen();
    EXPECT_EQ(at(shot, 0, 0), kBlack);
    EXPECT_EQ(at(shot, 1023, 767), kWhite);
    // The low byte is blue, which stands for all three channels in a grey. Row 384 of 768 is
    // halfway, about 128; the tolerance leaves room for rounding.
    const std::uint32_t middle = at(shot, 512, 384) & 0xFF;
    EXPECT_NEAR(static_cast<int>(middle), 128, 2);
    EXPECT_EQ(at(shot, 0, 384), at(shot, 1023, 384)) << "bands are horizontal";
}

// The backdrop is composed once for each size: a resized background composes it anew.
TEST_F(ControlsTest, BackdropFollowsTheBackgroundsSize) {
    bg_.setGradientColors(0x000000, 0xFFFFFF);
    // Both windows are resized, as the picture control paints the backdrop only within its own
    // area.
    for (HWND window : {bg_.window(), picture_.window()})
        ::SetWindowPos(window, nullptr, 0, 0, 512, 384, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(bg_.composed().size(), (picture::Size{512, 384}));
    ui::Dib shot = screen();
    EXPECT_EQ(at(shot, 0, 0), kBlack);
    EXPECT_EQ(at(shot, 511, 383), kWhite) << "the gradient ends at the new bottom";
}

TEST_F(ControlsTest, ColoursAreStoredRedInTheLowestByte) {
    // Equal start and stop colours make the gradient one solid colour, so any pixel will do.
    bg_.setGradientColors(0x0000FF, 0x0000FF);  // 0x00BBGGRR: pure red
    ui::Dib shot = screen();
    EXPECT_EQ(at(shot, 100, 100), kMarker);
}

TEST_F(ControlsTest, TextureTilesFromTopLeftAndHidesTheGradient) {
    // White is neither the marker nor the fill, so any gradient showing through would be noticed.
    bg_.setGradientColors(0xFFFFFF, 0xFFFFFF);
    EXPECT_TRUE(bg_.setTexture(markedPicture({64, 64}, {{0, 0}})));
    EXPECT_TRUE(bg_.showsTexture());
    ui::Dib shot = screen();
    int markers = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) markers += at(shot, x, y) == kMarker;
    }
    // 1024 / 64 = 16 columns and 768 / 64 = 12 rows. The exact count catches tiles drawn twice at
    // wrong places as well as missing ones.
    EXPECT_EQ(markers, 16 * 12);
    // The last tile starts at 15 * 64 = 960 and 11 * 64 = 704.
    EXPECT_EQ(at(shot, 960, 704), kMarker);
    EXPECT_EQ(at(shot, 1023, 767), kFill) << "no gradient anywhere";
}

TEST_F(ControlsTest, WideTextureLeavesACutColumn) {
    // The second column has 1024 - 1000 = 24 pixels left, texture columns 0 to 23. Marker 23
    // therefore lands on the last screen column, and marker 24 falls just outside.
    EXPECT_TRUE(bg_.setTexture(markedPicture({1000, 10}, {{0, 0}, {23, 0}, {24, 0}})));
    ui::Dib shot = screen();
    EXPECT_EQ(at(shot, 1000, 0), kMarker) << "the second column starts with the left edge";
    EXPECT_EQ(at(shot, 1023, 0), kMarker);
    EXPECT_EQ(at(shot, 999, 0), kFill);
}

TEST_F(ControlsTest, TransparentPartsShowTheBackground) {
    bg_.setGradientColors(0xFFFFFF, 0xFFFFFF);
    // The file must exist until the test ends, since a changed view may call the loader again.
    fixtures::TempFile gif("SSIMG.gif", fixtures::gifFile());
    EXPECT_TRUE(picture_.setPicture([&] { return ui::Picture::load(gif.path()); }));
    picture_.setStretch(true);
    ui::Dib shot = screen();
    EXPECT_EQ(at(shot, 0, 0), kMarker);
    EXPECT_EQ(at(shot, 0, 767), kWhite) << "the transparent bottom row shows the background";
}

// A picture shown at another size is scaled by area averaging, in both directions at once
// and not in eighths (a bitmap): what the screen shows is the exact area average, and fine
// lines turn into their grey instead of moiré.
TEST_F(ControlsTest, StretchedPicturesShowTheAreaAverage) {
    // Both directions shrink by the same 1.4648, so the first screen pixel takes one whole picture
    // pixel and 0.46 of the next: 68% and 32% of its value.
    constexpr picture::Size kFrom{1500, 1125}, kTo{kScreenWidth, kScreenHeight};
    picture_.setStretch(true);
    const std::vector<std::uint32_t> photo = fixtures::photoLikePixels(kFrom);
    EXPECT_TRUE(picture_.setPicture([&] { return rasterPicture(photo, kFrom); }));
    ui::Dib shot = screen();
    const std::vector<std::uint32_t> exact =
        fixtures::exactlyScaled({photo.data(), kFrom, kFrom.width}, kTo);
    // For 8-bit channels, 40 dB allows a root mean square error of about 2.55 levels.
    EXPECT_GE(fixtures::psnr(ui::pixelRows(std::as_const(shot)), {exact.data(), kTo, kTo.width}),
              40.0);

    for (const bool vertical : {false, true}) {
        const std::vector<std::uint32_t> lines = fixtures::onePixelLines(kFrom, vertical);
        EXPECT_TRUE(picture_.setPicture([&] { return rasterPicture(lines, kFrom); }));
        shot = screen();
        double sum = 0, worst = 0;
        for (int y = 0; y < kTo.height; ++y)
            for (int x = 0; x < kTo.width; ++x) {
                const int level = fixtures::channelOf(at(shot, x, y), 1);
                sum += level;
                // The largest single error shows local patterns such as moiré, which the mean
                // below would hide; the mean shows a shift in overall brightness.
                worst = std::max(
                    worst, std::abs(level - fixtures::exactAreaAverage(
                                                {lines.data(), kFrom, kFrom.width}, kTo, x, y, 1)));
            }
        EXPECT_LE(worst, 2.0) << (vertical ? "vertical" : "horizontal") << " lines";
        EXPECT_NEAR(sum / (kTo.width * kTo.height), 127.5, 2.0);
    }
}
