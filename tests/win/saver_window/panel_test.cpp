// The configuration panel: its layout, its keys, its spin edit and storing at close.
#include <gtest/gtest.h>

#include <vector>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"
#include "tests/win/ui/expect_placement.h"

namespace {

using fixtures::SaverRun;
using fixtures::SettingsKey;

// The key is declared before the run, so stored settings are cleared before the saver starts, and
// the run is gone before the key is deleted again.
struct PanelTest : testing::Test {
    SettingsKey key{"Panel"};
    std::unique_ptr<SaverRun> run;

    void SetUp() override {
        glimmer::SaverContent content;
        content.settings = fixtures::packageSettings("Panel");
        content.pictures.push_back(glimmer::memoryBlock(".bmp", fixtures::bitmapFile()));
        // The run is created only here because the saver file has to exist first. "/c" asks for
        // the configuration panel, and showing it lets the controls take the focus that press
        // depends on.
        run = std::make_unique<SaverRun>(fixtures::writeSaverFile("panel", content), L"/c");
        run->show();
    }
    saver::TSSWindow& window() { return run->window(); }

    // Each row gives a control, its left, top, right and bottom at 96 dpi, its text and its
    // parent. Places count from the parent: the edit box at 136 lies in a box that itself starts
    // at 12. The 7 is the package's Seconds.
    std::vector<ExpectedPlacement> placements() {
        saver::TSSWindow& w = window();
        const HWND panel = w.CfgBox.handle(), images = w.GroupBox2.handle(),
                   sound = w.GroupBox1.handle();
        return {
            {w.CfgBox, {0, 0, 393, 177}, L"", w.handle()},
            {w.GroupBox2, {12, 8, 293, 107}, L"Images", panel},
            {w.Label1, {16, 28, 124, 41}, L"Display each image for", images},
            {w.edSeconds, {136, 24, 201, 45}, L"7", images},
            {w.Label2, {216, 28, 255, 41}, L"seconds", images},
            {w.cbStretch, {16, 56, 169, 73}, L"Stretch images to fit screen", images},
            {w.cbKeepProportions, {16, 76, 121, 93}, L"Keep proportions", images},
            {w.GroupBox1, {12, 114, 293, 161}, L"Sound Effects", panel},
            {w.cbMute, {16, 20, 97, 37}, L"Mute sound", sound},
            {w.cbLoop, {136, 20, 225, 37}, L"Loop sound", sound},
            {w.Button1, {304, 14, 379, 39}, L"About...", panel},
            {w.btnWebsite, {304, 46, 379, 71}, L"Website...", panel},
            {w.btnClose, {304, 136, 379, 161}, L"Close", panel},
        };
    }
};

// The spin buttons fill the edit box's right edge, as wide as a scroll bar at the DPI.
void expectSpinButtonsAtTheRightEdge(const ui::SpinEdit& edit, int dpi) {
    // The buttons are a child window of the edit box, so their place is mapped to the edit's
    // client area before the edges are compared.
    const HWND buttons = ::GetWindow(edit.handle(), GW_CHILD);
    // A failed assertion leaves only this helper. The calling test goes on with its next check.
    ASSERT_NE(buttons, nullptr);
    RECT client{}, place{};
    ::GetClientRect(edit.handle(), &client);
    ::GetWindowRect(buttons, &place);
    ::MapWindowPoints(HWND_DESKTOP, edit.handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.right, client.right) << "a gap between the buttons and the edge";
    // The width is asked for at the tested DPI, since the system's scroll bar width changes with
    // it.
    EXPECT_EQ(place.right - place.left, ui::systemMetricForDpi(SM_CXVSCROLL, dpi));
    EXPECT_EQ(place.top, 0);
    EXPECT_EQ(place.bottom, client.bottom);
}

// At 96 dpi exactly the table's places; labels and check boxes only grow where the
// font's text is wider than designed.
TEST_F(PanelTest, ControlsSitWhereTheTableSaysWithTheirCaptions) {
    saver::TSSWindow& w = window();
    for (const ExpectedPlacement& row : placements()) {
        expectPlaced(row);
        EXPECT_TRUE(row.control.visible());
    }
    expectEverythingFits(w);
    expectNoSiblingsOverlap(w);
    expectSpinButtonsAtTheRightEdge(w.edSeconds, 96);
    // The window shows exactly the panel, as a fixed dialog captioned with the title.
    EXPECT_TRUE(w.CfgBox.visible());
    const RECT panel = w.CfgBox.bounds();
    EXPECT_EQ(panel.right - panel.left, 393);
    EXPECT_EQ(panel.bottom - panel.top, 177);
    // The client area has to equal the panel's size, so that no strip of the window shows beside
    // the panel.
    EXPECT_EQ(w.clientWidth(), 393);
    EXPECT_EQ(w.clientHeight(), 177);
    EXPECT_EQ(w.caption(), L"Panel");
    // One button is both default and cancel, so Enter and Esc both lead to closing the panel.
    EXPECT_TRUE(w.btnClose.props().isDefault);
    EXPECT_TRUE(w.btnClose.props().isCancel);
}

TEST_F(PanelTest, EveryDpiScalesTheTableAndCutsNoText) {
    saver::TSSWindow& w = window();
    atEveryDpi(w, [&](int dpi) {
        for (const ExpectedPlacement& row : placements()) expectPlaced(row, dpi);
        expectEverythingFits(w);
        expectNoSiblingsOverlap(w);
        expectSpinButtonsAtTheRightEdge(w.edSeconds, dpi);
        EXPECT_EQ(w.clientWidth(), picture::scaleToDpi(393, dpi));
        EXPECT_EQ(w.clientHeight(), picture::scaleToDpi(177, dpi));
        // A negative lfHeight sets the height of the characters and not of the whole line, so the
        // sign has to survive the scaling.
        EXPECT_EQ(fontOf(w.btnClose).lfHeight, picture::scaleToDpi(-11, dpi));
    });
    // After the round of DPIs the exact 96 dpi numbers must hold again. Scaling each step from the
    // already rounded result of the last would let the places drift.
    for (const ExpectedPlacement& row : placements()) expectPlaced(row);
    EXPECT_EQ(w.clientWidth(), 393);
}

TEST_F(PanelTest, TabFollowsTheTabOrdersOfPanelAndBoxes) {
    saver::TSSWindow& w = window();
    w.edSeconds.setFocus();
    // The order runs through the Images box, the Sound Effects box and then the panel's buttons.
    // The eighth Tab comes back to the edit box where it began.
    const HWND expected[] = {w.cbStretch.handle(),  w.cbKeepProportions.handle(),
                             w.cbMute.handle(),     w.cbLoop.handle(),
                             w.Button1.handle(),    w.btnWebsite.handle(),
                             w.btnClose.handle(),   w.edSeconds.handle()};
    for (HWND next : expected) {
        run->press(VK_TAB);
        EXPECT_EQ(::GetFocus(), next);
    }
}

TEST_F(PanelTest, EscClosesThePanelAndStoresWhatItShows) {
    saver::TSSWindow& w = window();
    w.edSeconds.setText(L"12");
    ::SendMessageW(w.cbMute.handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(w.cbMute.checked());
    ::SendMessageW(w.cbKeepProportions.handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(w.cbKeepProportions.checked());
    w.edSeconds.setFocus();
    run->press(VK_ESCAPE);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(run->system.endRequests, 1);
    // The values stand in the order of saver::kSettings: Seconds 12 as typed, Stretch 0 and Loop 1
    // as packaged, then Mute and Keep proportions, both 1 from the clicks.
    EXPECT_EQ(key.storedSettings(), (std::vector<long long>{12, 0, 1, 1, 1}));
}

TEST_F(PanelTest, TheSpinEditClampsWhenTheUserLeavesIt) {
    saver::TSSWindow& w = window();
    // The range is 1 to 60. Numbers outside it go to the nearer end, text that is no whole number
    // becomes 1, and spaces around a number or a leading plus are accepted.
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {{L"75", L"60"}, {L"0", L"1"},     {L"-3", L"1"},   {L"abc", L"1"},
                 {L"", L"1"},    {L" 12 ", L"12"}, {L"12.5", L"1"}, {L"+9", L"9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        // The Tab of the previous case moved the focus away, and the text is only corrected when
        // the focus leaves the box, so every case has to enter it again.
        w.edSeconds.setFocus();
        w.edSeconds.setText(c.typed);
        run->press(VK_TAB);
        EXPECT_EQ(w.edSeconds.text(), c.shown);
    }
}

TEST_F(PanelTest, TheSpinButtonsAndArrowKeysStepWithinTheRange) {
    saver::TSSWindow& w = window();
    w.edSeconds.setFocus();
    // One step short of the end: the first press reaches 60 and the second must stay there. The
    // same is done below from 2 down to 1.
    w.edSeconds.setValue(59);
    run->press(VK_UP);
    run->press(VK_UP);
    EXPECT_EQ(w.edSeconds.value(), 60);
    w.edSeconds.setValue(2);
    run->press(VK_DOWN);
    run->press(VK_DOWN);
    EXPECT_EQ(w.edSeconds.value(), 1);
    // A click on the upper half of the buttons inside the field's right edge.
    const HWND buttons = ::GetWindow(w.edSeconds.handle(), GW_CHILD);
    ASSERT_NE(buttons, nullptr);
    RECT area{};
    ::GetClientRect(buttons, &area);
    // A quarter of the way down is well inside the upper button, which counts up. The value is
    // still 1 from the arrow keys, so one click gives 2.
    const LPARAM upper = MAKELPARAM(area.right / 2, area.bottom / 4);
    ::SendMessageW(buttons, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    ::SendMessageW(buttons, WM_LBUTTONUP, 0, upper);
    run->application.processMessages();
    EXPECT_EQ(w.edSeconds.value(), 2);
}

TEST_F(PanelTest, TheAboutWindowShowsTheTextsAndClosingItChangesNothing) {
    saver::TAboutWindow& about = run->about();
    EXPECT_EQ(about.Title.text(), L"Panel");
    EXPECT_EQ(about.Text.text(), L"First line\r\nSecond line");
    // The Close button answers Enter; the modal display ends with it.
    ::PostMessageW(about.handle(), WM_KEYDOWN, VK_RETURN, 0);
    // The click returns only when the modal About window has closed. The Enter key therefore has
    // to be in the message queue beforehand, or nothing would end the display and the test would
    // hang.
    window().Button1.click();
    EXPECT_FALSE(about.visible());
    EXPECT_TRUE(window().visible());
    EXPECT_EQ(window().edSeconds.text(), L"7");
    // No key in the registry means that closing the About window stored nothing. Storing belongs
    // to closing the panel.
    EXPECT_FALSE(key.exists());
    EXPECT_EQ(run->system.endRequests, 0);
}

}  // namespace
