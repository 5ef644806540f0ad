#include <string>
#include <vector>

#include "tests/win/screen_saver/host_fixture.h"

// The system's password-change function as the fake MPR.DLL (this program) exports it.
namespace {

struct PasswordCall {
    std::string provider;
    HWND owner;
    DWORD reserved1, reserved2;
};
std::vector<PasswordCall> passwordCalls;

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI
    PwdChangePasswordA(LPCSTR provider, HWND owner, DWORD reserved1, DWORD reserved2) {
    // The provider's text is copied into a string, so the record stays valid after the caller's
    // buffer has gone. The 0 returned is the Windows code for success.
    passwordCalls.push_back({provider, owner, reserved1, reserved2});
    return 0;
}

namespace {

TEST_F(HostTest, PanelStyleShowsOnlyThePanelAsACentredDialog) {
    start(L"/c");
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeConfigBox", "ConfigBox"}));
    form.show();
    application.processMessages();
    EXPECT_FALSE(form.Other.visible());
    EXPECT_FALSE(form.Third.visible());
    EXPECT_TRUE(form.Note.visible());  // not a panel
    EXPECT_TRUE(form.CfgBox.visible());
    const RECT panel = form.CfgBox.bounds();
    EXPECT_EQ(panel.left, 0);
    EXPECT_EQ(panel.top, 0);
    EXPECT_EQ(form.clientWidth(), 300);
    EXPECT_EQ(form.clientHeight(), 200);
    EXPECT_EQ(::GetWindow(form.handle(), GW_CHILD), form.CfgBox.handle());  // in front
    EXPECT_EQ(form.borderStyle(), ui::BorderStyle::Dialog);
    EXPECT_TRUE(extendedStyle(form.handle()) & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(style(form.handle()) & WS_THICKFRAME);
    const RECT outer = form.bounds();
    // A centred window has equal margins, so its left and right edges add up to the screen's
    // width: on 1920 pixels, 810 and 1110 do. The tolerance of 1 allows for an odd remainder when
    // halving.
    EXPECT_NEAR(outer.left + outer.right, ::GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_NEAR(outer.top + outer.bottom, ::GetSystemMetrics(SM_CYSCREEN), 1);
    EXPECT_EQ(system.endRequests, 0);
    EXPECT_TRUE(system.messageBoxes.empty());
}

TEST_F(HostTest, MessageBoxStyleShowsTheTextOffScreenAndEnds) {
    const ui::OwnedWindow dialog = MakeWindow(L"Display Properties");
    // Both variables start with values the checks below reject, so the test also fails if the
    // message-box callback never runs.
    bool dialogEnabledMeanwhile = true;
    int eventsBeforeBoxClosed = -1;
    // The callback runs while the box counts as open, the one moment at which the disabled dialog
    // and the still missing ConfigBox event can be observed.
    system.onMessageBox = [&](const ui::MessageBoxCall&) {
        dialogEnabledMeanwhile = ::IsWindowEnabled(dialog.get());
        eventsBeforeBoxClosed = static_cast<int>(events.size());
    };
    // The bounds are taken before the start because the run moves the form; width and top are
    // later compared with these.
    const RECT designed = form.bounds();
    start(L"/c:1234", [](saver::TScreenSaver& host) {
        host.ConfigurationBoxStyle = saver::cbsMessageDlg;
        host.ConfigurationBoxMessage = L"Nothing to set.";
    });
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    const ui::MessageBoxCall& box = system.messageBoxes.front();
    EXPECT_EQ(box.text, L"Nothing to set.");
    EXPECT_EQ(box.caption, L"Information");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_FALSE(dialogEnabledMeanwhile);
    EXPECT_EQ(eventsBeforeBoxClosed, 1);  // only the before-event
    // Raised once, after the box has closed.
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeConfigBox", "ConfigBox"}));
    EXPECT_TRUE(::IsWindowEnabled(dialog.get()));
    EXPECT_EQ(::GetForegroundWindow(), dialog.get());
    EXPECT_EQ(system.endRequests, 1);
    const RECT outer = form.bounds();
    const int width = designed.right - designed.left;
    // For a form 300 wide this gives a left edge of -400 and a right edge of -100, so the whole
    // form lies left of the primary screen, 100 pixels clear of it.
    EXPECT_EQ(outer.left, -width - 100);
    EXPECT_EQ(outer.right - outer.left, width);
    EXPECT_EQ(outer.top, designed.top);
}

TEST_F(HostTest, MessageBoxStyleRestoresANormalWindowState) {
    form.setWindowState(ui::WindowState::Minimized);
    start(L"",
          [](saver::TScreenSaver& host) { host.ConfigurationBoxStyle = saver::cbsMessageDlg; });
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
}

// The display-settings dialog is kept disabled from the start of a /c run to its end,
// and left alone by runs without that letter.
TEST_F(HostTest, DisplaySettingsDialogIsDisabledOnlyWithTheLetterC) {
    // The dialog is recognised by its title, not by the number after the colon: 1234 is not the
    // handle of the window made here, yet /c:1234 disables it just as /c does.
    const struct {
        const wchar_t* arguments;
        bool enabledBefore;
        bool enabledWhileRunning;
        bool enabledAfter;
    } cases[] = {
        {L"/c:1234", true, false, true},   {L"/c", true, false, true}, {L"", true, true, true},
        {L"", false, false, false},  // not enabled by the end either
        {L"/x:1234", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "arguments: " << c.arguments << " enabled before " << c.enabledBefore);
        const ui::OwnedWindow dialog = MakeWindow(L"Display Properties");
        ::EnableWindow(dialog.get(), c.enabledBefore);
        start(c.arguments);
        EXPECT_EQ(::IsWindowEnabled(dialog.get()) != FALSE, c.enabledWhileRunning);
        // Destroying the host ends the run, and this is the point at which the dialog is enabled
        // again; before it, the disabled state must persist.
        host.reset();
        EXPECT_EQ(::IsWindowEnabled(dialog.get()) != FALSE, c.enabledAfter);
    }
}

TEST_F(HostTest, WithoutAnyDisplaySettingsDialogLetterCChangesNothingElse) {
    // The title merely begins with the wanted one, so this window must not be taken for the
    // dialog.
    const ui::OwnedWindow other = MakeWindow(L"Display Properties 2");
    start(L"/c");
    host.reset();
    EXPECT_TRUE(::IsWindowEnabled(other.get()));
}

// LoadLibraryW on the running program's own path returns the module already in memory, so the
// function called through it fills the same passwordCalls that the tests read.
ui::OwnedModule LoadThisProgram(const std::wstring&) {
    wchar_t path[MAX_PATH]{};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return ui::OwnedModule(::LoadLibraryW(path));
}

TEST_F(HostTest, PasswordModeCallsTheSystemDialogOwnedByArgumentTwo) {
    // The second argument is read as a signed decimal number and used as the owner's handle. A
    // missing argument and one that is not a number both give no owner, and the letter counts in
    // either case.
    const struct {
        const wchar_t* arguments;
        HWND owner;
    } cases[] = {
        {L"/a 1234", reinterpret_cast<HWND>(1234)},
        {L"/A -5", reinterpret_cast<HWND>(-5)},
        {L"/a", nullptr},
        {L"/a abc", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments: " << c.arguments);
        // The fixture's records live through the whole loop, so they are cleared before each
        // start; otherwise the exact counts below would include earlier cases.
        passwordCalls.clear();
        system.loadedLibraries.clear();
        system.endRequests = 0;
        events.clear();
        system.libraryLoader = LoadThisProgram;
        start(c.arguments);
        ASSERT_EQ(passwordCalls.size(), 1u);
        EXPECT_EQ(passwordCalls[0].provider, "SCRSAVE");
        EXPECT_EQ(passwordCalls[0].owner, c.owner);
        EXPECT_EQ(passwordCalls[0].reserved1, 0u);
        EXPECT_EQ(passwordCalls[0].reserved2, 0u);
        EXPECT_EQ(system.loadedLibraries,
                  std::vector<std::wstring>{L"C:\\windows\\system32\\MPR.DLL"});
        EXPECT_EQ(events, (std::vector<std::string>{"BeforePasswordSet", "PasswordSet"}));
        EXPECT_EQ(system.endRequests, 1);
        EXPECT_EQ(form.windowState(), ui::WindowState::Minimized);
        EXPECT_TRUE(extendedStyle(applicationWindow()) & WS_EX_TOOLWINDOW);
        host.reset();
    }
}

TEST_F(HostTest, PasswordModeWithoutTheFunctionEndsAtOnce) {
    // The first loader returns a real library that lacks the function, the second no module at
    // all. Both must lead to one end request, without a call or a message.
    const std::function<ui::OwnedModule(const std::wstring&)> loaders[] = {
        [](const std::wstring&) { return ui::OwnedModule(::LoadLibraryW(L"kernel32.dll")); },
        [](const std::wstring&) { return ui::OwnedModule(); },  // no such library
    };
    for (const auto& loader : loaders) {
        passwordCalls.clear();
        system.endRequests = 0;
        system.libraryLoader = loader;
        start(L"/a 1234");
        EXPECT_TRUE(passwordCalls.empty());
        EXPECT_TRUE(system.messageBoxes.empty());
        EXPECT_EQ(system.endRequests, 1);
        host.reset();
    }
}

}  // namespace
