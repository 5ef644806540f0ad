/*
 * Drives a real form window with posted and sent Win32 messages and checks where its controls sit,
 * what fonts and styles the windows carry and which clicks arrive. The fixture shows the form
 * before each test body and pumps messages until some window has the focus, because the keyboard
 * tests post their keys to the focused window. Results come back through the form's click log, its
 * accessors or the windows themselves. One placement table in 96 dpi numbers serves both the plain
 * layout checks and the scaled ones.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/support/recording_system.h"
#include "tests/win/ui/expect_placement.h"
#include "tests/win/ui/test_form.h"

namespace {

// The members depend on each other in declaration order: the application takes the system, the
// form takes the application. Destruction runs in reverse, so the form goes first.
struct FormTest : testing::Test {
    ui::RecordingSystem system;
    ui::Application application{system, L"Form Test"};
    TestForm form{application};

    void SetUp() override {
        form.show();
        // Activation goes through the X server and arrives a moment later.
        for (int i = 0; i < 200 && ::GetFocus() == nullptr; ++i) {
            // At most 200 rounds with a 10 ms sleep, about two seconds. Running out of rounds is
            // no failure here; a test that needs the focus then fails on its own expectations.
            application.processMessages();
            ::Sleep(10);
        }
    }

    // The key goes to whichever window has the focus at this moment. It is posted, since a sent
    // message would bypass the message loop, and the queue is pumped before returning so that
    // callers can check the effect at once.
    void press(WPARAM key) {
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 0);
        application.processMessages();
    }

    std::vector<ExpectedPlacement> placements() const {
        // Rectangles are left, top, right, bottom, while TestForm declares left, top, width,
        // height: edText's {16, 24, 150, 21} becomes right 16 + 150 = 166 and bottom 24 + 21 = 45.
        // The last entry is the expected parent window.
        return {
            {form.Box, {8, 8, 288, 68}, L"Group", form.handle()},
            {form.edText, {16, 24, 166, 45}, L"", form.Box.handle()},
            {form.btnInner, {180, 22, 247, 47}, L"&Inner", form.Box.handle()},
            {form.btnOK, {120, 100, 200, 125}, L"OK", form.handle()},
            {form.cbOption, {8, 76, 128, 93}, L"Option", form.handle()},
            {form.Link, {8, 104, 108, 117}, L"A link", form.handle()},
        };
    }
};

TEST_F(FormTest, ControlsSitAtTheirDeclaredPlacesWithTheirCaptions) {
    for (const ExpectedPlacement& row : placements()) expectPlaced(row);
    expectEverythingFits(form);
    EXPECT_EQ(form.clientWidth(), 300);
    EXPECT_EQ(form.clientHeight(), 140);
    EXPECT_TRUE(form.cbOption.checked());
}

TEST_F(FormTest, FormFontIsTahomaEightPointsAndTheLinkIsUnderlinedBlue) {
    const LOGFONTW font = fontOf(form.btnOK);
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    // A negative height asks for the character height without internal leading: 8 points at 96 dpi
    // are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_FALSE(font.lfUnderline);
    const LOGFONTW link = fontOf(form.Link);
    EXPECT_EQ(link.lfHeight, -11);
    EXPECT_TRUE(link.lfUnderline);
    EXPECT_EQ(form.Link.textColor(), ui::kBlue);
    EXPECT_EQ(form.btnOK.textColor(), ::GetSysColor(COLOR_WINDOWTEXT));
}

// As on a move to a monitor of another DPI: positions, sizes and fonts from the table
// scaled, the window as the system suggests; back at 96 dpi the layout is the design's.
TEST_F(FormTest, ADpiChangeLaysTheTableOutAgainScaled) {
    atEveryDpi(form, [&](int dpi) {
        EXPECT_EQ(form.dpi(), dpi);
        // The table keeps its design numbers in every round; the dpi argument tells the check what
        // to scale them to.
        for (const ExpectedPlacement& row : placements()) expectPlaced(row, dpi);
        expectEverythingFits(form);
        EXPECT_EQ(form.clientWidth(), picture::scaleToDpi(300, dpi));
        EXPECT_EQ(form.clientHeight(), picture::scaleToDpi(140, dpi));
        EXPECT_EQ(fontOf(form.btnOK).lfHeight, picture::scaleToDpi(-11, dpi));
        EXPECT_EQ(fontOf(form.Link).lfHeight, picture::scaleToDpi(-11, dpi));
        EXPECT_TRUE(fontOf(form.Link).lfUnderline);
    });
    // The exact design numbers must return after all the changes. A layout scaled from already
    // rounded positions could drift and would show up here.
    for (const ExpectedPlacement& row : placements()) expectPlaced(row);
    EXPECT_EQ(form.clientWidth(), 300);
    EXPECT_EQ(fontOf(form.btnOK).lfHeight, -11);
}

// The full-screen saver's window is placed by its owner, not by the system's suggestion.
TEST_F(FormTest, ABorderlessFormKeepsItsPlaceWhenTheDpiChanges) {
    form.setBorderStyle(ui::BorderStyle::None);
    // Taken after the border change, which may itself alter the bounds, so that only the effect of
    // the DPI change is compared.
    const RECT before = form.bounds();
    sendDpiChange(form, 192);
    const RECT after = form.bounds();
    // RECT has no equality operator, so the four edges are compared as tuples.
    EXPECT_EQ(std::tie(after.left, after.top, after.right, after.bottom),
              std::tie(before.left, before.top, before.right, before.bottom));
    // The content still scales although the window stays put: 192 is twice 96, so -11 becomes -22.
    EXPECT_EQ(fontOf(form.btnOK).lfHeight, -22);
}

TEST_F(FormTest, FocusStartsOnTheFirstControlAndTabFollowsTheDeclaredOrder) {
    EXPECT_EQ(::GetFocus(), form.btnOK.handle());
    // Tab orders count within each container. After btnOK (0) comes Box (1), which is entered
    // through edText (0) and btnInner (1), then btnCancel (2) and cbOption (3), and the last step
    // wraps round to btnOK.
    const HWND expected[] = {form.edText.handle(), form.btnInner.handle(), form.btnCancel.handle(),
                             form.cbOption.handle(), form.btnOK.handle()};
    for (HWND next : expected) {
        press(VK_TAB);
        EXPECT_EQ(::GetFocus(), next);
    }
}

TEST_F(FormTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasFocus) {
    form.edText.setFocus();
    press(VK_RETURN);
    form.btnInner.setFocus();
    press(VK_RETURN);
    form.cbOption.setFocus();
    press(VK_RETURN);
    // The edit box and the check box leave Enter to the default button; btnInner, a button with
    // the focus, takes it for itself.
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"btnOK", "btnInner", "btnOK"}));
}

TEST_F(FormTest, EscPressesTheCancelButton) {
    // With the focus on the edit box, the click can only come from btnCancel's isCancel flag.
    form.edText.setFocus();
    press(VK_ESCAPE);
    EXPECT_EQ(form.clicks, std::vector<std::string>{"btnCancel"});
}

TEST_F(FormTest, ClicksReachTheirHandlersThroughContainers) {
    ::SendMessageW(form.btnInner.handle(), BM_CLICK, 0, 0);
    ::SendMessageW(form.Box.handle(), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED),
                   reinterpret_cast<LPARAM>(form.Link.handle()));
    ::SendMessageW(form.cbOption.handle(), BM_CLICK, 0, 0);
    // btnInner notifies its parent Box, so its click has to be passed on from there. The Link
    // notification is sent to Box as well, though Link sits on the form: the control handle in
    // lParam decides whose handler runs.
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"btnInner", "Link", "cbOption"}));
    // The box is declared checked, so one click clears it.
    EXPECT_FALSE(form.cbOption.checked());
}

TEST_F(FormTest, IsCentredOnTheScreen) {
    const RECT bounds = form.bounds();
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    EXPECT_EQ(bounds.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(bounds.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    const auto style = ::GetWindowLongPtrW(form.handle(), GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "a single border is not sizeable";
}

// Each setter writes the description and the window together: the styles the window
// has are the ones the description says.
TEST_F(FormTest, TheWindowsStylesFollowTheBorderAndStayOnTop) {
    // Both lambdas ask the window anew at each call, since every setter below changes the styles.
    const auto style = [&] { return ::GetWindowLongPtrW(form.handle(), GWL_STYLE); };
    const auto extended = [&] { return ::GetWindowLongPtrW(form.handle(), GWL_EXSTYLE); };
    form.setBorderStyle(ui::BorderStyle::Dialog);
    EXPECT_EQ(form.borderStyle(), ui::BorderStyle::Dialog);
    EXPECT_TRUE(style() & DS_MODALFRAME);
    EXPECT_TRUE(extended() & WS_EX_DLGMODALFRAME);
    EXPECT_TRUE(style() & WS_VISIBLE) << "a shown form stays shown";
    form.setBorderStyle(ui::BorderStyle::Sizeable);
    EXPECT_TRUE(style() & WS_THICKFRAME);
    EXPECT_FALSE(extended() & WS_EX_DLGMODALFRAME);
    form.setStayOnTop(true);
    EXPECT_TRUE(extended() & WS_EX_TOPMOST);
    form.setBorderStyle(ui::BorderStyle::None);
    // WS_CAPTION covers more than one bit, so masking and comparing proves that the popup bit is
    // set and no part of the caption is left.
    EXPECT_EQ(style() & (WS_POPUP | WS_CAPTION), WS_POPUP);
    EXPECT_TRUE(extended() & WS_EX_TOPMOST) << "the description still stays on top";
}

TEST_F(FormTest, ClosingTheMainFormEndsTheProgramAndAModalFormGivesItsResult) {
    TestForm dialog(application);
    std::vector<std::string> events;
    dialog.OnShow = [&](ui::Component&) {
        // showModal does not return until something closes the dialog, so the click is queued from
        // here for the modal loop to pick up.
        events.push_back("show");
        ::PostMessageW(dialog.btnCancel.handle(), BM_CLICK, 0, 0);
    };
    dialog.OnClose = [&](ui::Component&) { events.push_back("close"); };
    // The result is the modalResult declared for btnCancel.
    EXPECT_EQ(dialog.showModal(), IDCANCEL);
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(::IsWindowEnabled(form.handle())) << "the other forms are enabled again";
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
    // Closing the dialog asks for no end of the program; the main form's WM_CLOSE below brings the
    // count to one.
    EXPECT_EQ(system.endRequests, 0);

    ::SendMessageW(form.handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(system.endRequests, 1);
}

}  // namespace

namespace {

TEST_F(FormTest, AnAutoSizedLabelFitsItsText) {
    form.Link.setText(L"A much longer link text than the designed width allows");
    const RECT bounds = form.Link.bounds();
    EXPECT_EQ(bounds.left, 8);
    EXPECT_EQ(bounds.top, 104);
    // The declared width is 100, so the label must at least double while its top left corner
    // stays. A lower bound is used because the exact width depends on the font.
    EXPECT_GT(bounds.right - bounds.left, 200);
}

}  // namespace
