/*
 * Tests the application object and the program wrapper around it: the hidden owner window, the
 * reporting of exceptions, the message hook, the message loop and the exit code. Errors end up as
 * message boxes in the recording system, so no real dialog halts the run. The last test lets
 * runProgram make its own application and therefore does without the fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/recording_system.h"
#include "tests/win/ui/test_form.h"
#include "ui/failure.h"
#include "ui/program.h"

namespace {

// The system is declared first, so it exists before the application that is given it and is
// destroyed after it.
struct ApplicationTest : testing::Test {
    ui::RecordingSystem system;
    ui::Application application{system, L"Screensaver Test"};
};

TEST_F(ApplicationTest, ItsZeroSizeWindowIsFoundByTheTitle) {
    const HWND found = ::FindWindowW(nullptr, L"Screensaver Test");
    EXPECT_EQ(found, application.handle());
    RECT bounds{};
    ::GetWindowRect(found, &bounds);
    EXPECT_EQ(bounds.right - bounds.left, 0);
    EXPECT_EQ(bounds.bottom - bounds.top, 0);

    TestForm form(application);
    EXPECT_EQ(application.mainForm(), &form);
    // The form is owned by the application's window, which is why that window must be visible too
    // once the form is shown.
    EXPECT_EQ(::GetWindow(form.handle(), GW_OWNER), application.handle());
    form.show();
    EXPECT_TRUE(::IsWindowVisible(application.handle())) << "it carries the taskbar button";
}

TEST_F(ApplicationTest, AFailureInAHandlerIsReportedCaptionedWithTheTitle) {
    TestForm form(application);
    // The exception has to be caught before it leaves the window procedure. The click is sent, not
    // posted, so the report is already recorded when the call returns.
    form.btnOK.OnClick = [](ui::Component&) { throw std::runtime_error("disk on fire"); };
    ::SendMessageW(form.btnOK.handle(), BM_CLICK, 0, 0);
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.messageBoxes[0].text, L"disk on fire");
    EXPECT_EQ(system.messageBoxes[0].caption, L"Screensaver Test");
    EXPECT_EQ(system.messageBoxes[0].flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_TRUE(::IsWindow(form.handle())) << "the form lives on";
}

TEST_F(ApplicationTest, TheHookSeesQueuedMessagesAndCanDropThem) {
    TestForm form(application);
    std::vector<UINT> seen;
    application.setMessageHook([&](MSG& message, bool& handled) {
        // Messages to other windows may pass through the queue as well; skipping them keeps `seen`
        // down to the two posted here.
        if (message.hwnd != form.btnOK.handle()) return;
        seen.push_back(message.message);
        // Only the click is marked as handled and dropped. WM_USER + 1 goes on to the button, so
        // both kinds of outcome occur in one pass.
        handled = message.message == BM_CLICK;
    });
    ::PostMessageW(form.btnOK.handle(), WM_USER + 1, 0, 0);
    ::PostMessageW(form.btnOK.handle(), BM_CLICK, 0, 0);
    application.processMessages();
    EXPECT_EQ(seen, (std::vector<UINT>{WM_USER + 1, BM_CLICK}));
    EXPECT_TRUE(form.clicks.empty()) << "the dropped click never reached the button";
}

TEST_F(ApplicationTest, TheMessageLoopEndsOnTheQuitMessage) {
    TestForm form(application);
    // The quit message is posted while the form is being shown, so run() finds it in the queue and
    // returns its code, 0, instead of waiting for input.
    form.OnShow = [](ui::Component&) { ::PostQuitMessage(0); };
    EXPECT_EQ(application.run(), 0);
    EXPECT_TRUE(application.terminated());
}

// A window that cannot be created ends the program at its top, in the error report.
TEST(Program, AFailureThatEndsTheProgramIsReportedWithExitCodeOne) {
    ui::RecordingSystem system;
    // The body throws before any form exists, so the report cannot depend on one.
    const int exitCode = ui::runProgram(system, L"Program Test", [](ui::Application&) -> int {
        throw ui::WindowNotCreated("Main");
    });
    EXPECT_EQ(exitCode, 1);
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.messageBoxes[0].text, L"the window Main could not be created");
    EXPECT_EQ(system.messageBoxes[0].caption, L"Program Test");

    // A normal return value is passed through as the exit code. The same system is used again, so
    // the count must stay at the one box from the failure above.
    EXPECT_EQ(ui::runProgram(system, L"Program Test", [](ui::Application&) { return 7; }), 7);
    EXPECT_EQ(system.messageBoxes.size(), 1u) << "a body that ends normally reports nothing";
}

}  // namespace
