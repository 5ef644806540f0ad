/*
 * Checks the decisions taken at start-up: which mode the command line selects, which events it
 * raises, what the mode's own property holds back and how the configuration panel is settled. All
 * of it happens inside `Loaded`, so the command line and the properties have to be set before that
 * call, and the results can be read right after it. The recorded events tell which mode ran. The
 * first test builds a separate system, application and form for each combination, since a mode
 * changes them.
 */
#include <string>
#include <vector>

#include "tests/win/screen_saver/host_fixture.h"

namespace {

using Events = std::vector<std::string>;

// Each mode's events in order, with what its preparations change seen at each event
// ("1": prepared), with the gate on and off.
struct ModeCase {
    const wchar_t* arguments;
    // A pointer to member lets one loop switch a different property for each row.
    bool saver::TScreenSaver::*gate;
    Events gateOn;
    Events gateOff;
    // Applies with the gate on only; with it off no request is expected in any mode. Setting the
    // password asks for the end once, the other three modes do not.
    int endRequestsWithGate;
};

TEST_F(HostTest, EachModeRaisesItsTwoEventsAroundItsPreparations) {
    const ModeCase cases[] = {
        {L"/p",
         &saver::TScreenSaver::PreviewWindow,
         {"BeforePreview:0", "Preview:1"},
         {"BeforePreview:0", "Preview:0"},
         0},
        {L"/s",
         &saver::TScreenSaver::MainScreenSaver,
         {"BeforeMainSaver:0", "MainSaver:1"},
         {"BeforeMainSaver:0", "MainSaver:0"},
         0},
        {L"/c",
         &saver::TScreenSaver::ConfigurationBox,
         {"BeforeConfigBox:0", "ConfigBox:1"},
         {"BeforeConfigBox:0", "ConfigBox:0"},
         0},
        {L"/a",
         &saver::TScreenSaver::PasswordSetting,
         {"BeforePasswordSet:0", "PasswordSet:1"},
         {"BeforePasswordSet:0", "PasswordSet:0"},
         1},
    };
    for (const ModeCase& mode : cases) {
        for (const bool gate : {true, false}) {
            SCOPED_TRACE(testing::Message() << mode.arguments << (gate ? " gate on" : " gate off"));
            ui::RecordingSystem modeSystem;
            ui::Application modeApplication{modeSystem, L"Screen Saver"};
            HostForm modeForm{modeApplication};
            const HWND applicationWindow = modeApplication.handle();
            // Whatever a mode prepares changes one of these.
            auto prepared = [&] {
                // One sign is enough, and modes differ in the sign they leave: `/p` makes the
                // application's window a tool window, while `/s` changes the form's border and
                // window state.
                const bool changed = (extendedStyle(applicationWindow) & WS_EX_TOOLWINDOW) ||
                                     modeForm.borderStyle() != ui::BorderStyle::Sizeable ||
                                     modeForm.windowState() != ui::WindowState::Normal;
                return std::string(changed ? "1" : "0");
            };
            Events seen;
            modeSystem.commandLineText = std::wstring(L"saver.scr ") + mode.arguments;
            saver::TScreenSaver modeHost(modeForm);
            // With a usable panel `/c` asks for no end. The message box would ask for one, as the
            // fallback test further down shows.
            modeHost.ConfigurationBoxStyle = saver::cbsPanel;
            modeHost.ConfigurationBoxPanel = &modeForm.CfgBox;
            modeHost.*mode.gate = gate;
            // The returned handler copies `name`, because the parameter is gone by the time an
            // event fires. The rest is held by reference and declared before the host, so it
            // outlives the handlers.
            auto note = [&](const char* name) {
                // The state is read when the event fires, which gives "MainSaver:1" after the
                // preparations and "BeforeMainSaver:0" ahead of them.
                return [&, name](ui::Component&) { seen.push_back(name + (":" + prepared())); };
            };
            modeHost.OnBeforePreviewActive = note("BeforePreview");
            modeHost.OnPreviewActive = note("Preview");
            modeHost.OnBeforeMainSaverActive = note("BeforeMainSaver");
            modeHost.OnMainSaverActive = note("MainSaver");
            modeHost.OnBeforeConfigBoxActive = note("BeforeConfigBox");
            modeHost.OnConfigBoxActive = note("ConfigBox");
            modeHost.OnBeforePasswordSet = note("BeforePasswordSet");
            modeHost.OnPasswordSet = note("PasswordSet");
            modeHost.Loaded();
            EXPECT_EQ(seen, gate ? mode.gateOn : mode.gateOff);
            EXPECT_EQ(modeSystem.endRequests, gate ? mode.endRequestsWithGate : 0);
        }
    }
}

TEST_F(HostTest, ModeLetterSelectsTheMode) {
    // Either case of the letter, a slash or a dash, quotes around the argument and text after the
    // letter all lead to the same mode. No argument, a letter without its slash and an unknown
    // letter lead to the configuration box.
    const struct {
        const wchar_t* arguments;
        const char* firstEvent;
    } cases[] = {
        {L"/S", "BeforeMainSaver"},     {L"-s", "BeforeMainSaver"},
        {L"\"/s\"", "BeforeMainSaver"}, {L"/s:0", "BeforeMainSaver"},
        {L"/p:1234", "BeforePreview"},  {L"/a", "BeforePasswordSet"},
        {L"", "BeforeConfigBox"},       {L"s", "BeforeConfigBox"},
        {L"/x", "BeforeConfigBox"},     {L"/c:1234", "BeforeConfigBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "arguments: " << c.arguments);
        // `start` sets new handlers but keeps the list, so the events of the pass before have to
        // go first.
        events.clear();
        start(c.arguments, [](saver::TScreenSaver& host) {
            // Only the dispatch is looked at here.
            host.PreviewWindow = host.MainScreenSaver = host.PasswordSetting = false;
            host.ConfigurationBox = false;
        });
        // Both events come with the properties off. Stopping here also keeps `front` from being
        // called on an empty list.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events.front(), c.firstEvent);
        host.reset();
    }
}

TEST_F(HostTest, WithoutAutoEnableNoModeStartsButThePanelIsSettled) {
    start(L"/s", [](saver::TScreenSaver& host) { host.AutoEnable = false; });
    EXPECT_TRUE(events.empty());
    // Hiding the panel is not part of a mode, so it happens although none was started.
    EXPECT_FALSE(form.CfgBox.visible());
    EXPECT_EQ(form.borderStyle(), ui::BorderStyle::Sizeable);
    EXPECT_EQ(system.endRequests, 0);
}

TEST_F(HostTest, PanelHideCanBeTurnedOff) {
    start(L"/s", [](saver::TScreenSaver& host) {
        host.AutoEnable = false;
        host.AutoPanelHide = false;
    });
    EXPECT_TRUE(form.CfgBox.visible());
    // The panel belongs to the form, so the style is kept, unlike in the two fallback tests below.
    EXPECT_EQ(host->ConfigurationBoxStyle, saver::cbsPanel);
}

TEST_F(HostTest, APanelNotOnTheFormFallsBackToTheMessageBox) {
    // Its panel has the same name as the one on the loaded form, so only the form it belongs to
    // can tell them apart.
    HostForm otherForm{application};
    start(L"/c",
          [&](saver::TScreenSaver& host) { host.ConfigurationBoxPanel = &otherForm.CfgBox; });
    EXPECT_EQ(host->ConfigurationBoxStyle, saver::cbsMessageDlg);
    EXPECT_EQ(host->ConfigurationBoxPanel, nullptr);
    // The other form's panel is dropped from the host but not hidden, although hiding has not been
    // turned off.
    EXPECT_TRUE(otherForm.CfgBox.visible());
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.endRequests, 1);
}

TEST_F(HostTest, NoPanelAtAllFallsBackToTheMessageBox) {
    // Without arguments the configuration box would open. AutoEnable is off, so only the settling
    // of the style is seen.
    start(L"", [](saver::TScreenSaver& host) {
        host.AutoEnable = false;
        host.ConfigurationBoxPanel = nullptr;
    });
    EXPECT_EQ(host->ConfigurationBoxStyle, saver::cbsMessageDlg);
}

}  // namespace
