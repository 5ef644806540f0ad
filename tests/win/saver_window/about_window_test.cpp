// The About window: its controls, its texts from the loaded trailer, its credit link.
#include "saver/about_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "glimmer_version.h"
#include "tests/support/recording_system.h"
#include "tests/win/ui/expect_placement.h"

namespace {

// The members build on one another in this order: the application takes the system, and the window
// takes the application and the trailer. The window comes last and so is destroyed first.
struct AboutWindowTest : testing::Test {
    ui::RecordingSystem system;
    ui::Application application{system, L"About Test"};
    glimmer::SaverTrailer trailer;
    std::unique_ptr<saver::TAboutWindow> about;

    // Kept apart from the fixture's construction so that a test can fill in the trailer before the
    // window takes its texts from it.
    void make() { about = std::make_unique<saver::TAboutWindow>(application, trailer); }

    // The designed layout, as left, top, right and bottom inside the parent. It reads window
    // handles, so make() must have run. Title and Text have no expected text here because theirs
    // comes from the trailer.
    std::vector<ExpectedPlacement> placements() const {
        const HWND panel = about->Panel1.handle();
        return {
            {about->Panel1, {0, 0, 293, 151}, L"", about->handle()},
            {about->Title, {16, 16, 185, 36}, nullptr, panel},
            {about->Text, {16, 48, 273, 97}, nullptr, panel},
            {about->Label3, {18, 120, 138, 133}, L"Created with Glimmerbox", panel},
            {about->btnClose, {199, 111, 274, 136}, L"Close", panel},
        };
    }
};

// Measures how many lines the label's text takes at the label's present width. DT_CALCRECT draws
// nothing and sets the rectangle's bottom to the height needed, so 39 pixels with a line height of
// 13 give 3.
int linesDrawn(const ui::Label& label) {
    RECT area = label.bounds();
    area.right -= area.left;
    area.left = 0;
    area.bottom = area.top = 0;
    ui::WindowDC dc(label.handle());
    // A fresh device context does not carry the label's font; without this the text would be
    // measured in another one and could wrap elsewhere.
    ui::SelectedObject font(
        dc.get(), reinterpret_cast<HFONT>(::SendMessageW(label.handle(), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.get(), &metrics);
    const std::wstring text = label.text();
    ::DrawTextW(dc.get(), text.c_str(), -1, &area, DT_CALCRECT | DT_WORDBREAK);
    return area.bottom / metrics.tmHeight;
}

TEST_F(AboutWindowTest, TakesTitleAndDescriptionWithTheirLineBreaks) {
    trailer.Title = "Autumn Leaves";
    trailer.Description = "By A. Painter\r\nAll pictures\r\n\xA9 2024";
    make();
    EXPECT_EQ(about->Title.text(), L"Autumn Leaves");
    EXPECT_EQ(about->Text.text(), L"By A. Painter\r\nAll pictures\r\n\u00A9 2024");
    EXPECT_EQ(linesDrawn(about->Text), 3);
    // The fixed-size text label keeps its place; the title sizes itself to its text.
    const RECT text = about->Text.bounds();
    // 273 - 16 = 257 wide and 97 - 48 = 49 high, as designed.
    EXPECT_EQ(text.right - text.left, 257);
    EXPECT_EQ(text.bottom - text.top, 49);
    const RECT title = about->Title.bounds();
    EXPECT_EQ(title.left, 16);
    // 185 - 16 = 169 is the designed width, which the title gives up for that of its text.
    EXPECT_NE(title.right - title.left, 169);
}

TEST_F(AboutWindowTest, IsACentredFixedDialogWithItsDesignedControls) {
    make();
    EXPECT_EQ(about->caption(), L"About");
    EXPECT_EQ(about->clientWidth(), 293);
    EXPECT_EQ(about->clientHeight(), 151);
    const auto style = ::GetWindowLongPtrW(about->handle(), GWL_STYLE);
    // One set bit of the three is enough to fail.
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(about->Label3.text(), L"Created with Glimmerbox");
    EXPECT_EQ(about->Label3.textColor(), ui::kBlue);
    EXPECT_TRUE(about->btnClose.props().isDefault);
    for (const ExpectedPlacement& row : placements()) expectPlaced(row);
    expectEverythingFits(*about);
    const LOGFONTW font = fontOf(about->Title);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
    // A negative height counts the characters' height without the internal leading, here 16
    // pixels.
    EXPECT_EQ(font.lfHeight, -16);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    about->show();
    const RECT bounds = about->bounds();
    // Halving an odd sum drops half a pixel, hence the tolerance of 1.
    EXPECT_NEAR((bounds.left + bounds.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((bounds.top + bounds.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(AboutWindowTest, EveryDpiScalesTheTableAndCutsNoText) {
    trailer.Title = "Autumn Leaves";
    trailer.Description = "By A. Painter\r\nAll pictures\r\n\xA9 2024";
    make();
    atEveryDpi(*about, [&](int dpi) {
        // Expected values are scaled from the design at every step and not from the previous DPI,
        // so rounding errors cannot add up.
        for (const ExpectedPlacement& row : placements()) expectPlaced(row, dpi);
        expectEverythingFits(*about);
        // Font and label grow together, but by rounded amounts; a label that came out too narrow
        // would wrap into a fourth line.
        EXPECT_EQ(linesDrawn(about->Text), 3);
        EXPECT_EQ(about->clientWidth(), picture::scaleToDpi(293, dpi));
        EXPECT_EQ(about->clientHeight(), picture::scaleToDpi(151, dpi));
        EXPECT_EQ(fontOf(about->Title).lfHeight, picture::scaleToDpi(-16, dpi));
        EXPECT_EQ(fontOf(about->Text).lfHeight, picture::scaleToDpi(-11, dpi));
    });
}

TEST_F(AboutWindowTest, TheCreditLinkOpensTheProductWebsite) {
    make();
    about->Label3.click();
    // The recording system notes the request, and the count is asserted before the first entry is
    // read.
    ASSERT_EQ(system.shellOpens.size(), 1u);
    // The empty wide literal in front makes the joined literal wide.
    EXPECT_EQ(system.shellOpens[0].address, L"" GLIMMER_WEBSITE_URL);
    EXPECT_EQ(system.shellOpens[0].owner, about->handle());
}

}  // namespace
