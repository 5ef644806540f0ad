/*
 * Runs the host with `/s` on real windows and compares the system and the windows before, during
 * and after its life. `start` loads the host on the fixture's form, the checks read the cursor
 * counter, the screen-saver-running flag and the window styles, and `host.reset()` ends the host
 * so that what it restores shows. The cursor counter outlives a test, so a test measures it
 * against the value it found. The recorder has to be installed before `start`, because only then
 * does the host's hook lie above it.
 */
#include <vector>

#include "tests/win/screen_saver/host_fixture.h"

namespace {

constexpr UINT kGetScreenSaverRunning = 0x0072;  // SPI_GETSCREENSAVERRUNNING

// The cursor's display counter, read without changing it.
int cursorCounter() {
    // ShowCursor returns the counter after the change, so one is taken off to get the value before
    // it: from 0 the call returns 1 and the result is 0. The second call undoes the increment.
    const int counter = ::ShowCursor(TRUE) - 1;
    ::ShowCursor(FALSE);
    return counter;
}

// An empty result means that the query itself failed. It is unequal to `false`, so comparing the
// result directly with `false` fails in that case too.
std::optional<bool> screenSaverRunning() {
    BOOL running = FALSE;
    if (!::SystemParametersInfoW(kGetScreenSaverRunning, 0, &running, 0)) return std::nullopt;
    return running != FALSE;
}

// Stands for the form's own procedure below the host's hook and notes what reaches it.
std::vector<std::pair<UINT, WPARAM>> reachedForm;
WNDPROC formProcedure = nullptr;

LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Other messages pass unrecorded, so the size of `reachedForm` counts system commands alone.
    if (message == WM_SYSCOMMAND) reachedForm.emplace_back(message, wparam);
    return ::CallWindowProcW(formProcedure, window, message, wparam, lparam);
}

void installRecorder(HWND window) {
    reachedForm.clear();
    // The call returns the procedure it replaces, which `recordingProcedure` needs for passing
    // messages on.
    formProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&recordingProcedure)));
}

WNDPROC procedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
}

TEST_F(HostTest, FullScreenPreparesTheSystemAndTheWindowAndRestoresTheSystem) {
    application.showTaskbarButton();
    const int cursor = cursorCounter();
    start(L"/s");
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeMainSaver", "MainSaver"}));
    // One hiding step, for example from 0 to -1. The cursor shows only while the counter is 0 or
    // more.
    EXPECT_EQ(cursorCounter(), cursor - 1);
    form.show();  // as the message loop does
    application.processMessages();
    EXPECT_FALSE(::IsWindowVisible(applicationWindow()));
    EXPECT_NE(extendedStyle(applicationWindow()) & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
    EXPECT_TRUE(::IsZoomed(form.handle()));
    // WS_CAPTION consists of two style bits, so comparing with 0 demands that both are gone along
    // with the sizing frame.
    EXPECT_EQ(style(form.handle()) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_TRUE(extendedStyle(form.handle()) & WS_EX_TOPMOST);
    RECT outer = form.bounds();
    // The full screen size, not the work area: the window has to cover the taskbar as well.
    EXPECT_EQ(outer.right - outer.left, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(outer.bottom - outer.top, ::GetSystemMetrics(SM_CYSCREEN));
    const auto running = screenSaverRunning();
    ASSERT_TRUE(running.has_value()) << "the system reports no screen-saver-running state";
    EXPECT_TRUE(*running);
    host.reset();
    EXPECT_EQ(cursorCounter(), cursor);
    EXPECT_EQ(screenSaverRunning(), false);
}

TEST_F(HostTest, EachFullScreenStepHasItsOwnProperty) {
    const int cursor = cursorCounter();
    start(L"/s", [](saver::TScreenSaver& host) {
        host.AutoMouseHide = false;
        host.AutoMaximize = false;
        host.AutoBorderLess = false;
    });
    EXPECT_EQ(cursorCounter(), cursor);
    // The form is not shown in this test, so its own properties are read instead of asking the
    // system whether it is zoomed.
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(form.borderStyle(), ui::BorderStyle::Sizeable);
    EXPECT_TRUE(extendedStyle(form.handle()) & WS_EX_TOPMOST);
    host.reset();
    EXPECT_EQ(cursorCounter(), cursor);
}

TEST_F(HostTest, TopmostAndTheScreenSaverRunningFlagHaveTheirOwnPropertiesToo) {
    start(L"/s", [](saver::TScreenSaver& host) {
        host.AutoOnTop = false;
        host.SystemKeysDisabled = false;
    });
    form.show();
    application.processMessages();
    EXPECT_TRUE(::IsZoomed(form.handle()));
    EXPECT_FALSE(extendedStyle(form.handle()) & WS_EX_TOPMOST);
    EXPECT_EQ(screenSaverRunning(), false);
    host.reset();
    EXPECT_EQ(screenSaverRunning(), false);
}

TEST_F(HostTest, WithoutMainScreenSaverOnlyTheHookAndTheEventsRemain) {
    // Read before `start`, so that it is the procedure without the hook.
    const WNDPROC designed = procedureOf(form.handle());
    const int cursor = cursorCounter();
    start(L"/s", [](saver::TScreenSaver& host) { host.MainScreenSaver = false; });
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeMainSaver", "MainSaver"}));
    EXPECT_EQ(cursorCounter(), cursor);
    EXPECT_NE(procedureOf(form.handle()), designed);
    form.show();
    application.processMessages();
    EXPECT_TRUE(::IsWindowVisible(applicationWindow()));
    EXPECT_FALSE(::IsZoomed(form.handle()));
    EXPECT_TRUE(style(form.handle()) & WS_THICKFRAME);
    EXPECT_FALSE(extendedStyle(form.handle()) & WS_EX_TOPMOST);
    EXPECT_EQ(screenSaverRunning(), false);
    // The end restores all the same: the properties say so, not the mode that ran.
    host.reset();
    // Nothing hid the cursor in this run, yet the end shows it once more: 0 before, 0 while
    // running, 1 after. The closing ShowCursor call takes the extra step back for the tests that
    // follow.
    EXPECT_EQ(cursorCounter(), cursor + 1);
    EXPECT_EQ(procedureOf(form.handle()), designed);
    ::ShowCursor(FALSE);
}

TEST_F(HostTest, TheHookRefusesOnlyTheScreenSaverCommand) {
    installRecorder(form.handle());
    start(L"/s");
    // Windows uses the low four bits of a system command for itself, so SC_SCREENSAVE with 3 or
    // 0xF added is still the same command and has to be refused as well.
    const struct {
        WPARAM command;
        bool passedOn;
    } cases[] = {
        {SC_SCREENSAVE, false}, {SC_SCREENSAVE | 3, false}, {SC_SCREENSAVE | 0xF, false},
        {SC_MINIMIZE, true},    {SC_CLOSE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << std::hex << c.command);
        reachedForm.clear();
        const LRESULT result = ::SendMessageW(form.handle(), WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(reachedForm.size(), c.passedOn ? 1u : 0u);
        if (!c.passedOn) {
            EXPECT_EQ(result, 0);
        }
    }
    EXPECT_EQ(system.endRequests, 1);  // the close reached the main form
    host.reset();
    // What comes back is the procedure the host found when it was loaded, here the recorder, not
    // the form's designed one.
    EXPECT_EQ(procedureOf(form.handle()), &recordingProcedure);
}

// The hook dies with the host, so a window that is still alive gets its procedure back
// even from a host detached from its owner.
TEST_F(HostTest, ADetachedHostLeavesALivingWindowWorking) {
    installRecorder(form.handle());
    start(L"/s");
    host->detachOwner();
    host.reset();
    EXPECT_EQ(procedureOf(form.handle()), &recordingProcedure);
    ::SendMessageW(form.handle(), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    // The same command that a living hook refuses now gets through to the form.
    EXPECT_EQ(reachedForm.size(), 1u);
}

TEST_F(HostTest, AHostOutlivingItsWindowRestoresNothing) {
    // Form and host are held by pointers so that the test can choose the order of their ends:
    // window first, then host, then form.
    auto other = std::make_unique<HostForm>(application);
    system.commandLineText = L"saver.scr /s";
    auto otherHost = std::make_unique<saver::TScreenSaver>(*other);
    otherHost->Loaded();
    ::DestroyWindow(other->handle());
    // The form has given up its handle by now, so the host ends with no window to restore. The
    // steps below need no checks: getting through them is the test.
    EXPECT_EQ(other->handle(), nullptr);
    otherHost->detachOwner();
    otherHost.reset();
    other.reset();
}

}  // namespace
