// A small main form with a few panels, and a fixture that loads the host on it with a
// command line of the test's choosing, recording the host's events as they come.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "saver/screen_saver.h"
#include "tests/support/recording_system.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

class HostForm : public ui::Form {
  public:
    ui::Panel Other;
    ui::Label Inner;
    ui::Panel CfgBox;
    ui::Panel Third;
    ui::Label Note;

    explicit HostForm(ui::Application& application)
        : Form(application, {.name = "SSWindow",
                             .caption = L"Screen Saver",
                             .place = {195, 110},
                             .clientWidth = 487,
                             .clientHeight = 330}) {
        create({
            {Other, "Other", nullptr, {0, 0, 487, 330}, L"", {}, {}},
            {Inner, "Inner", &Other, {100, 60, 80, 20}, L"Inner", {}, {}},
            {CfgBox, "CfgBox", nullptr, {40, 30, 300, 200}, L"", {.border = true}, {}},
            {Third, "Third", nullptr, {350, 250, 100, 50}, L"", {}, {}},
            {Note, "Note", nullptr, {200, 100, 240, 40}, L"Note", {}, {}},
        });
    }
};

// A top-level window the test owns, as another program's would be.
inline ui::OwnedWindow MakeWindow(const wchar_t* caption, DWORD style = WS_OVERLAPPEDWINDOW) {
    return ui::OwnedWindow(::CreateWindowExW(0, L"STATIC", caption, style | WS_VISIBLE, 20, 20, 400,
                                             300, nullptr, nullptr, nullptr, nullptr));
}

// A window handle as the system writes it on the command line.
inline std::wstring argumentOf(HWND window) {
    return std::to_wstring(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)));
}

struct HostTest : testing::Test {
    ui::RecordingSystem system;
    ui::Application application{system, L"Screen Saver"};
    HostForm form{application};
    std::optional<saver::TScreenSaver> host;
    std::vector<std::string> events;

    // Loads the host as the main form would, the saver's own settings first.
    saver::TScreenSaver& start(const std::wstring& arguments,
                               const std::function<void(saver::TScreenSaver&)>& configure = {}) {
        system.commandLineText = L"\"C:\\saver.scr\" " + arguments;
        host.emplace(form);
        host->ConfigurationBoxStyle = saver::cbsPanel;
        host->ConfigurationBoxPanel = &form.CfgBox;
        record(host->OnBeforePreviewActive, "BeforePreview");
        record(host->OnPreviewActive, "Preview");
        record(host->OnBeforeMainSaverActive, "BeforeMainSaver");
        record(host->OnMainSaverActive, "MainSaver");
        record(host->OnBeforeConfigBoxActive, "BeforeConfigBox");
        record(host->OnConfigBoxActive, "ConfigBox");
        record(host->OnBeforePasswordSet, "BeforePasswordSet");
        record(host->OnPasswordSet, "PasswordSet");
        if (configure) configure(*host);
        host->Loaded();
        return *host;
    }

    void record(ui::Event& event, std::string name) {
        event = [this, name](ui::Component& sender) {
            EXPECT_EQ(&sender, &*host);
            events.push_back(name);
        };
    }

    HWND applicationWindow() const { return application.handle(); }
    LONG_PTR extendedStyle(HWND window) const { return ::GetWindowLongPtrW(window, GWL_EXSTYLE); }
    LONG_PTR style(HWND window) const { return ::GetWindowLongPtrW(window, GWL_STYLE); }
};
