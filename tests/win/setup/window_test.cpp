/*
 * Tests the setup window's layout, keyboard handling, folder picker and credit link. Each test
 * begins with the window already open on a good installer. Keys go through the message queue to
 * the focused control, buttons are clicked directly, and the effects are read from the recording
 * system, the form and the scratch directory. One placement table serves both the plain layout
 * test and the one that scales it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "glimmer_version.h"
#include "tests/win/setup/installer_fixture.h"
#include "tests/win/ui/expect_placement.h"

namespace {

struct SetupWindow : testing::Test {
    InstallerTest t;
    void SetUp() override { t.start({}); }
    // The key is posted, not sent, because a sent message bypasses the queue and with it the
    // application's handling of Tab, Enter and Esc. The focus decides which control gets it, so
    // tests set the focus first where it matters.
    void press(WPARAM key) {
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 0);
        t.application.processMessages();
    }

    // Coordinates are in the parent's client area at 96 dpi: the edit box at 16, 24 lies inside
    // the group box at 8, 8, so it appears at 24, 32 in the form. The rows refer to the live
    // controls and must not outlast the form.
    std::vector<ExpectedPlacement> placements() const {
        TSCRSetup& f = *t.form;
        return {
            {f.GroupBox, {8, 8, 345, 73}, L"Select Directory", f.handle()},
            {f.edDirectory, {16, 24, 249, 45}, nullptr, f.GroupBox.handle()},
            {f.btnBrowse, {256, 22, 323, 47}, L"&Browse", f.GroupBox.handle()},
            {f.btnOK, {176, 88, 259, 113}, L"Install", f.handle()},
            {f.btnCancel, {264, 88, 347, 113}, L"Cancel", f.handle()},
            {f.Link, {24, 96, 144, 109}, L"Created with Glimmerbox", f.handle()},
        };
    }
};

TEST_F(SetupWindow, HasEveryControlAtItsPlaceWithItsCaption) {
    TSCRSetup& f = *t.form;
    for (const ExpectedPlacement& row : placements()) expectPlaced(row);
    expectEverythingFits(f);
    EXPECT_EQ(f.clientWidth(), 354);
    EXPECT_EQ(f.clientHeight(), 120);
    const auto style = ::GetWindowLongPtrW(f.handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    // The button type is a number in the low style bits, not a flag, so it is masked out and
    // compared as a whole.
    EXPECT_EQ(::GetWindowLongPtrW(f.btnOK.handle(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(f.Link.textColor(), ui::kBlue);
}

TEST_F(SetupWindow, EveryDpiScalesTheTableAndCutsNoText) {
    TSCRSetup& f = *t.form;
    atEveryDpi(f, [&](int dpi) {
        for (const ExpectedPlacement& row : placements()) expectPlaced(row, dpi);
        expectEverythingFits(f);
        // At 144 dpi, for example, the client area of 354 by 120 becomes 531 by 180.
        EXPECT_EQ(f.clientWidth(), picture::scaleToDpi(354, dpi));
        EXPECT_EQ(f.clientHeight(), picture::scaleToDpi(120, dpi));
        // A negative height measures the characters without the internal leading; -11 becomes -22
        // at 192 dpi.
        EXPECT_EQ(fontOf(f.btnOK).lfHeight, picture::scaleToDpi(-11, dpi));
    });
    // After the trips to other DPIs the 96 dpi places must be exact again, so no rounding error
    // may pile up.
    for (const ExpectedPlacement& row : placements()) expectPlaced(row);
}

TEST_F(SetupWindow, FocusStartsOnInstallAndTabFollowsTheTable) {
    TSCRSetup& f = *t.form;
    EXPECT_EQ(::GetFocus(), f.btnOK.handle());
    // The last Tab leads back to Install, which shows that the cycle is closed and that neither
    // the group box nor the link is a stop.
    for (HWND next :
         {f.edDirectory.handle(), f.btnBrowse.handle(), f.btnCancel.handle(), f.btnOK.handle()}) {
        press(VK_TAB);
        EXPECT_EQ(::GetFocus(), next);
    }
}

TEST_F(SetupWindow, EnterOnBrowseOpensThePickerInsteadOfInstalling) {
    // A focused push button takes Enter for itself, ahead of the default button.
    t.form->btnBrowse.setFocus();
    press(VK_RETURN);
    EXPECT_EQ(t.system.folderRequests.size(), 1u);
    EXPECT_TRUE(t.system.messageBoxes.empty());
}

TEST_F(SetupWindow, EnterInTheDirectoryBoxInstalls) {
    // The edit box is no button, so Enter falls to the default button, Install.
    t.form->edDirectory.setFocus();
    press(VK_RETURN);
    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text, L"Glimmer Demo was successfully installed.");
}

TEST_F(SetupWindow, EscAndCancelCloseAndInstallNothing) {
    t.form->edDirectory.setFocus();
    press(VK_ESCAPE);
    EXPECT_FALSE(t.form->visible());
    EXPECT_EQ(t.system.endRequests, 1);
    EXPECT_TRUE(t.system.messageBoxes.empty());
    // Nothing installed means both no saver file and no registry value.
    EXPECT_FALSE(fs::exists(t.windows / "Glimmer Demo.scr"));
    EXPECT_FALSE(t.registry.screenSaver().has_value());
}

TEST_F(SetupWindow, BrowseAsksForAFolderAndPutsTheTrimmedChoiceIntoTheText) {
    struct Case {
        std::optional<std::wstring> chosen;
        std::wstring shown;
    };
    const std::wstring before = t.windows.wstring();
    // The rows build on each other, since each one starts from the text the last one left. A drive
    // root keeps its backslash, because "D:" alone would mean the current directory on that drive;
    // other folders lose it.
    const Case cases[] = {
        {L"D:\\", L"D:\\"},
        {L"C:\\Pictures\\", L"C:\\Pictures"},
        {L"C:\\Pictures", L"C:\\Pictures"},
        {std::nullopt, L"C:\\Pictures"},  // cancelled: the text stays
    };
    for (const Case& c : cases) {
        t.system.folderAnswer = c.chosen;
        t.form->btnBrowse.click();
        EXPECT_EQ(t.form->edDirectory.text(), c.shown);
    }
    ASSERT_EQ(t.system.folderRequests.size(), 4u);
    EXPECT_EQ(t.system.folderRequests[0].text, L"Browse");
    EXPECT_EQ(t.system.folderRequests[0].startFolder, before);
    EXPECT_EQ(t.system.folderRequests[0].owner, t.form->handle());
    // The second request starts in the first one's answer, so the picker follows the text box.
    EXPECT_EQ(t.system.folderRequests[1].startFolder, L"D:\\");
}

// This is the notification a static control sends its parent on a click. The control id is 0, so
// the link's window handle is what tells the form which control was clicked.
TEST_F(SetupWindow, TheCreditLinkOpensTheWebsiteWithoutAMessage) {
    ::SendMessageW(t.form->handle(), WM_COMMAND, MAKEWPARAM(0, STN_CLICKED),
                   reinterpret_cast<LPARAM>(t.form->Link.handle()));
    ASSERT_EQ(t.system.shellOpens.size(), 1u);
    // The empty wide literal in front turns the whole joined literal into a wide string.
    EXPECT_EQ(t.system.shellOpens[0].address, L"" GLIMMER_WEBSITE_URL);
    EXPECT_EQ(t.system.shellOpens[0].owner, t.form->handle());
    EXPECT_TRUE(t.system.messageBoxes.empty());
    EXPECT_TRUE(t.form->visible());
}

}  // namespace
