// Loading the package and the user's settings into the window (configuration mode reads
// the trailer and the settings only), and the bare executable's message.
#include <gtest/gtest.h>

#include <functional>

#include "tests/win/saver_runtime/picture_fixtures.h"
#include "tests/win/saver_window/saver_run.h"

namespace {

using fixtures::SaverRun;
using fixtures::SettingsKey;

// The content is complete, with a picture, a background and a sound; a test that needs a damaged
// part replaces it afterwards.
glimmer::SaverContent contentWith(glimmer::SaverTrailer settings) {
    glimmer::SaverContent content;
    content.settings = std::move(settings);
    content.pictures.push_back(glimmer::memoryBlock(".bmp", fixtures::bitmapFile()));
    // Present so that a configuration run can be seen to leave them alone.
    content.background = glimmer::memoryBlock(".bmp", fixtures::bitmapFile());
    content.sound = glimmer::memoryBlock(".wav", fixtures::shortWave());
    return content;
}

// The seconds shown and the timer's interval are kept apart because only the edit is clamped: 90
// seconds show as 60 but give an interval of 90000 ms, and 0 shows as 1 but gives 0.
struct Shown {
    std::wstring seconds;
    std::uint32_t interval;
    bool stretch, loop, mute, keepProportions;
    std::wstring caption;
};

// Expects a configuration run. The timer must be off even when the interval is not 0, and the
// window's caption and the application's title must agree.
void expectShown(const SaverRun& run, const Shown& expected) {
    const saver::TSSWindow& window = run.window();
    EXPECT_EQ(window.edSeconds.text(), expected.seconds);
    EXPECT_EQ(window.state().timerInterval, expected.interval);
    EXPECT_FALSE(window.state().timerEnabled);
    EXPECT_EQ(window.cbStretch.checked(), expected.stretch);
    EXPECT_EQ(window.cbLoop.checked(), expected.loop);
    EXPECT_EQ(window.cbMute.checked(), expected.mute);
    EXPECT_EQ(window.cbKeepProportions.checked(), expected.keepProportions);
    EXPECT_EQ(window.caption(), expected.caption);
    EXPECT_EQ(run.application.title(), expected.caption);
    EXPECT_EQ(window.state().pictureCount, 0u) << "configuration mode reads no directory";
    EXPECT_TRUE(std::filesystem::is_empty(run.temporaryFolder())) << "nor a background or a sound";
}

TEST(Loading, StoredSettingsOverThePackageDefaults) {
    // The package says 7 seconds, stretch off, loop on, mute off, keep proportions off
    // unless a case turns it on.
    const Shown package{L"7", 7000, false, true, false, false, L"Loading"};
    // What the window holds when loading fails on a setting of the wrong type. Not even the title
    // is taken from the package, although the package itself is intact, so the settings must be
    // read before anything is applied.
    const Shown design{L"5", 5000, false, true, false, false, L"Screen Saver"};
    // store writes the user's values before the run starts; a value that is not stored falls back
    // to the package's. With only Mute stored as 1, the seconds stay 7 and Loop stays on.
    const struct {
        const char* name;
        std::function<void(const SettingsKey&)> store;
        std::int32_t packageSeconds;
        Shown expected;
        bool packageKeepsProportions = false;
    } cases[] = {
        {"no key", [](const SettingsKey&) {}, 7, package},
        {"only Mute",
         [](const SettingsKey& key) { key.writeInteger(L"Mute", 1); },
         7,
         {L"7", 7000, false, true, true, false, L"Loading"}},
        {"all five",
         [](const SettingsKey& key) {
             // Each value differs from the package's, so one that was not read from the registry
             // would show.
             key.writeInteger(L"Seconds", 12);
             key.writeInteger(L"Stretch", 1);
             key.writeInteger(L"Loop", 0);
             key.writeInteger(L"Mute", 1);
             key.writeInteger(L"KeepProportions", 1);
         },
         7,
         {L"12", 12000, true, false, true, true, L"Loading"}},
        {"Stretch 7 counts as on",
         [](const SettingsKey& key) { key.writeInteger(L"Stretch", 7); },
         7,
         {L"7", 7000, true, true, false, false, L"Loading"}},
        {"KeepProportions from the package when none is stored",
         [](const SettingsKey& key) { key.writeInteger(L"Mute", 0); },
         7,
         {L"7", 7000, false, true, false, true, L"Loading"},
         true},
        {"KeepProportions 0 over the package's on",
         [](const SettingsKey& key) { key.writeInteger(L"KeepProportions", 0); },
         7,
         package,
         true},
        {"KeepProportions 2 counts as on",
         [](const SettingsKey& key) { key.writeInteger(L"KeepProportions", 2); },
         7,
         {L"7", 7000, false, true, false, true, L"Loading"}},
        {"KeepProportions as a string fails loading silently",
         [](const SettingsKey& key) { key.writeString(L"KeepProportions", L"1"); }, 7, design},
        {"Seconds as a string fails loading silently",
         [](const SettingsKey& key) { key.writeString(L"Seconds", L"12"); }, 7, design},
        {"Seconds 0 from the package",
         [](const SettingsKey&) {},
         0,
         {L"1", 0, false, true, false, false, L"Loading"}},
        {"Seconds 90 from the registry",
         [](const SettingsKey& key) { key.writeInteger(L"Seconds", 90); },
         7,
         {L"60", 90000, false, true, false, false, L"Loading"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsKey key("Loading");
        // The settings are loaded while SaverRun is constructed, so they must be in the registry
        // by then. The key's name has to match the title passed to packageSettings.
        c.store(key);
        glimmer::SaverTrailer settings = fixtures::packageSettings("Loading");
        settings.Seconds = c.packageSeconds;
        settings.KeepProportions = c.packageKeepsProportions;
        SaverRun run(fixtures::writeSaverFile("loading", contentWith(settings)), L"/c");
        expectShown(run, c.expected);
        // Holds for the failing cases too: a setting of the wrong type is not reported to the
        // user.
        EXPECT_TRUE(run.system.messageBoxes.empty());
        // Only this case can tell, since every other one creates the key itself. The name is made
        // a std::string because comparing two char pointers would compare addresses.
        if (std::string(c.name) == "no key") {
            EXPECT_FALSE(key.exists()) << "loading wrote the key";
        }
    }
}

// The value stored is the one the edit shows, not the package's: 0 is stored as 1, 90 as 60, and
// 12 is within the range and stays.
TEST(Loading, ClosingStoresTheClampedSecondsAndCreatesTheKey) {
    const struct {
        std::int32_t seconds;
        long long stored;
    } cases[] = {{0, 1}, {90, 60}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        SettingsKey key("Storing");
        glimmer::SaverTrailer settings = fixtures::packageSettings("Storing");
        settings.Seconds = c.seconds;
        SaverRun run(fixtures::writeSaverFile("storing", contentWith(settings)), L"/c");
        // Loading alone must not create the key; the close below does.
        EXPECT_FALSE(key.exists());
        run.window().close();
        // The values come in the order Seconds, Stretch, Loop, Mute, KeepProportions; the 1 in
        // third place is Loop, on in the package.
        EXPECT_EQ(key.storedSettings(), (std::vector<long long>{c.stored, 0, 1, 0, 0}));
        EXPECT_EQ(run.system.endRequests, 1);
    }
}

TEST(Loading, ATitleOfThirtyTwoCharactersNamesTheKeyWhole) {
    const std::string title(32, 'T');
    SettingsKey key(title);
    // The key a title cut by one character would lead to. Checking that it does not exist tells a
    // truncated name from a whole one.
    SettingsKey truncated(title.substr(0, 31));
    SaverRun run(fixtures::writeSaverFile("title", contentWith(fixtures::packageSettings(title))),
                 L"/c");
    EXPECT_EQ(run.window().caption(), std::wstring(32, L'T'));
    run.window().close();
    EXPECT_TRUE(key.exists());
    EXPECT_FALSE(truncated.exists());
}

// With no title there is no subkey to name, so the values go straight into Software\Glimmerbox.
// The test reads them there through the registry functions.
TEST(Loading, AnEmptyTitleUsesTheProductKey) {
    glimmer::SaverTrailer settings = fixtures::packageSettings("");
    SaverRun run(fixtures::writeSaverFile("empty_title", contentWith(settings)), L"/c");
    run.window().close();
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Glimmerbox", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD seconds = 0, size = sizeof(seconds);
    // RRF_RT_REG_DWORD makes the call fail for a value of another type, so this checks the stored
    // type as well as the presence.
    EXPECT_EQ(::RegGetValueW(key, nullptr, L"Seconds", RRF_RT_REG_DWORD, nullptr, &seconds, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(seconds, 7u);
    ::RegCloseKey(key);
    // Removes the values one by one and leaves the key, which is also the parent of the keys of
    // savers with a title.
    for (const wchar_t* name : {L"Seconds", L"Stretch", L"Loop", L"Mute", L"KeepProportions"})
        ::RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Glimmerbox", name);
}

TEST(Loading, TheWebsiteButtonShowsOnlyWithAnAddressAndOpensIt) {
    for (const std::string url : {"", "https://author.example/"}) {
        SCOPED_TRACE(url);
        SettingsKey key("Website");
        glimmer::SaverTrailer settings = fixtures::packageSettings("Website");
        settings.WebsiteUrl = url;
        SaverRun run(fixtures::writeSaverFile("website", contentWith(settings)), L"/c");
        run.show();
        EXPECT_EQ(run.window().btnWebsite.visible(), !url.empty());
        // Without an address the button is hidden and there is nothing to click.
        if (url.empty()) continue;
        run.window().btnWebsite.click();
        // Stops the test here if nothing was opened, since the lines below index the first entry.
        ASSERT_EQ(run.system.shellOpens.size(), 1u);
        EXPECT_EQ(run.system.shellOpens[0].address, L"https://author.example/");
        EXPECT_EQ(run.system.shellOpens[0].owner, run.window().handle());
    }
}

// A step that fails ends the run without a message, but what the steps before it loaded
// stays applied: the saver's own title and panel, its colours and its show, and closing
// stores the settings under the saver's own key.
TEST(Loading, AFailingStepKeepsWhatTheStepsBeforeItApplied) {
    // Both backgrounds fail at the same step: the first has a known type but ends after four
    // bytes, the second has a type that no decoder takes.
    const struct {
        const char* name;
        glimmer::BlockInput background;
    } cases[] = {
        {"damaged background", glimmer::memoryBlock(".bmp", {'B', 'M', 0, 0})},
        {"background of no picture type", glimmer::memoryBlock(".xyz", {1, 2, 3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsKey key("Half Loaded");
        glimmer::SaverContent content = contentWith(fixtures::packageSettings("Half Loaded"));
        content.settings.GradientColorStart = RGB(0, 0, 128);
        content.background = c.background;
        SaverRun run(fixtures::writeSaverFile("half_loaded", content), L"/s");
        const saver::TSSWindow& window = run.window();
        // The end is requested during construction, before any show() or input.
        EXPECT_EQ(run.system.endRequests, 1);
        EXPECT_TRUE(run.system.messageBoxes.empty());
        EXPECT_EQ(window.caption(), L"Half Loaded");
        EXPECT_EQ(run.application.title(), L"Half Loaded");
        EXPECT_EQ(window.edSeconds.text(), L"7");
        EXPECT_EQ(window.state().timerInterval, 7000u);
        EXPECT_EQ(window.color(), RGB(0, 0, 128));
        // The pictures are read before the background, so the one picture is counted although the
        // run has failed. The interval is set as well, but the timer is not started.
        EXPECT_EQ(window.state().pictureCount, 1u);
        EXPECT_FALSE(window.state().timerEnabled);
        EXPECT_FALSE(window.MPlay.isOpen()) << "the sound comes after the background";
        // The close must still work after a failed load, and it stores under the title the package
        // gave.
        run.window().close();
        EXPECT_EQ(key.storedSettings(), (std::vector<long long>{7, 0, 1, 0, 0}));
    }
}

TEST(Loading, TheBareExecutableShowsTheCorruptedMessageAndEndsInEveryMode) {
    // No package is attached, so the mode makes no difference; 0 stands in the /p case for a
    // parent window that does not exist.
    for (const wchar_t* arguments : {L"/c", L"/s", L"/p 0"}) {
        SCOPED_TRACE(arguments);
        SaverRun run(fixtures::writeBareExecutable("bare"), arguments);
        ASSERT_EQ(run.system.messageBoxes.size(), 1u);
        const ui::MessageBoxCall& box = run.system.messageBoxes[0];
        EXPECT_EQ(box.text, L"The screen saver can not run. The file is corrupted.");
        EXPECT_EQ(box.caption, L"Screen Saver");
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
        // At least one, because the number of requests may differ between the modes.
        EXPECT_GE(run.system.endRequests, 1);
        EXPECT_FALSE(run.window().state().timerEnabled);
    }
}

TEST(Loading, AMarkerDifferingInCaseIsCorrupted) {
    auto path =
        fixtures::writeSaverFile("marker_case", contentWith(fixtures::packageSettings("Marker")));
    {
        // The mode r+b changes the file in place without emptying it, and binary keeps the offset
        // from the end exact. The file is closed at the end of this block, which writes the
        // buffered bytes before the run reads them.
        glimmer::OwnedCFile file = glimmer::OwnedCFile::open(path, "r+b");
        ASSERT_TRUE(file);
        // The new marker is ten characters long, so it replaces exactly the last ten bytes and the
        // file keeps its size.
        std::fseek(file.get(), -10, SEEK_END);
        std::fputs("glimmerbox", file.get());
    }
    SaverRun run(path, L"/c");
    ASSERT_EQ(run.system.messageBoxes.size(), 1u);
    // The trailer still holds the title Marker, but nothing from it is applied once the marker
    // does not match.
    EXPECT_EQ(run.window().caption(), L"Screen Saver");
}

}  // namespace
