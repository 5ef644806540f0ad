/*
 * Installs from a generated installer into a scratch directory and checks the message, the
 * directory field, the files and the registry value for each way an installation can end. One
 * parameterized test does most of the work from a table: it puts earlier files and values in
 * place, starts the installer, arranges obstacles, enters the text and then compares everything
 * with the expected outcome. Separate tests cover a file name that leaves the directory, a drive
 * root and a title of full length.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/setup_package.h"
#include "tests/win/setup/installer_fixture.h"
#include "ui/handles.h"
#include "ui/paths.h"

namespace {

// An invalid directory leaves the form open for another try, while the other two outcomes end the
// program.
enum class Outcome { Installed, Failed, InvalidDirectory };

const Bytes kEarlierFile = {'o', 'l', 'd'};
const std::wstring kEarlierValue = L"C:\\OLD.SCR";

// One installation: how the scene is set, what is typed, what must follow.
struct InstallCase {
    const char* name;
    // Empty braces in the table give the default recipe, which installs without error.
    InstallerRecipe recipe;
    // A function, because the paths depend on the scratch directory, which is known only once the
    // test's own InstallerTest exists.
    std::function<std::wstring(InstallerTest&)> text;
    Outcome outcome;
    // Prepares the scene; may hold something open for the length of the installation.
    std::function<std::shared_ptr<void>(InstallerTest&)> arrange = {};
    bool earlierFile = false;
    // On by default, so that a failed case can show that the user's earlier saver is still set.
    bool earlierValue = true;
    std::function<fs::path(InstallerTest&)> targetDirectory = {};
};

fs::path targetDirectoryOf(InstallerTest& t, const InstallCase& c) {
    // An empty function counts as false, so a case that names no directory uses the scratch
    // Windows directory.
    return c.targetDirectory ? c.targetDirectory(t) : t.windows;
}

class Installation : public testing::TestWithParam<InstallCase> {};

TEST_P(Installation, LeavesTheMessageFilesAndRegistryOfItsOutcome) {
    const InstallCase& c = GetParam();
    InstallerTest t;
    // Rows that expect an invalid directory are checked here too, to show that nothing was written
    // to the usual place instead.
    const fs::path directory = targetDirectoryOf(t, c);
    const fs::path target = directory / c.recipe.fileName;
    if (c.earlierFile) writeBytes(target, kEarlierFile);
    if (c.earlierValue) t.registry.setScreenSaver(kEarlierValue);
    t.start(c.recipe);
    // Comes after the earlier file is written, since holding the target open needs that file. The
    // result is kept until the installer has finished.
    std::shared_ptr<void> held = c.arrange ? c.arrange(t) : nullptr;
    const std::wstring typed = c.text(t);

    t.install(typed);

    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    const ui::MessageBoxCall& message = t.system.messageBoxes[0];
    switch (c.outcome) {
        case Outcome::InvalidDirectory:
            EXPECT_EQ(message.text, L"Invalid directory. Please select an existing directory.");
            EXPECT_EQ(message.caption, L"Screensaver Setup");
            EXPECT_EQ(message.flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
            // Refused text stays exactly as typed. The backslash is added only once the directory
            // has been accepted.
            EXPECT_EQ(t.form->edDirectory.text(), typed);
            EXPECT_TRUE(t.form->visible()) << "Install can be pressed again";
            EXPECT_EQ(t.system.endRequests, 0);
            break;
        case Outcome::Installed:
            EXPECT_EQ(message.text, L"Glimmer Demo was successfully installed.");
            EXPECT_EQ(message.caption, L"Glimmer Demo Setup");
            EXPECT_EQ(message.flags, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
            // The field ends up absolute with a single backslash, whether the text was relative,
            // had no backslash or already ended in one.
            EXPECT_EQ(t.form->edDirectory.text(), directory.wstring() + L"\\");
            EXPECT_EQ(readBytes(target), c.recipe.saver)
                << "the embedded saver file, byte for byte";
            EXPECT_EQ(t.registry.screenSaver(), ui::shortPathOf(target.wstring()));
            EXPECT_NE(t.registry.screenSaver(), target.wstring()) << "the short form, not the long";
            EXPECT_EQ(t.system.endRequests, 1);
            break;
        case Outcome::Failed:
            EXPECT_EQ(message.text,
                      L"There was an error installing Glimmer Demo. Installation is not complete.");
            EXPECT_EQ(message.caption, L"Glimmer Demo Setup");
            EXPECT_EQ(message.flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
            EXPECT_EQ(t.form->edDirectory.text(), directory.wstring() + L"\\")
                << "the appended backslash stays whatever follows";
            EXPECT_EQ(t.system.endRequests, 1);
            break;
    }
    EXPECT_TRUE(t.leftovers(directory).empty()) << "no temporary file stays behind";
    // Has to come before the target is read: a file held without sharing could not be opened. It
    // also switches back from the scratch directory where a case had entered it.
    held.reset();
    if (c.outcome == Outcome::Installed) return;
    if (c.earlierFile) {
        EXPECT_EQ(readBytes(target), kEarlierFile) << "the earlier file stays as it was";
    } else if (!fs::is_directory(target)) {
        // Left out where the case itself made a directory at the target, which is still there.
        EXPECT_FALSE(fs::exists(target)) << "nothing is written";
    }
    if (c.earlierValue) {
        EXPECT_EQ(t.registry.screenSaver(), kEarlierValue);
    }
}

std::wstring Typed(InstallerTest& t, const fs::path& relative, const wchar_t* suffix = L"") {
    // The suffix is added to the text, not to the path, so a trailing backslash arrives exactly as
    // given.
    return (t.base / relative).wstring() + suffix;
}

InstallerRecipe withPackageSize(std::int32_t size) {
    InstallerRecipe recipe;
    // Changes only the stated size, not the saver's bytes, so the two no longer agree.
    recipe.packageSize = size;
    return recipe;
}

InstallerRecipe withFileName(const char* name) {
    InstallerRecipe recipe;
    recipe.fileName = name;
    return recipe;
}

InstallerRecipe EmptySaver() {
    InstallerRecipe recipe;
    recipe.saver.clear();
    // With no saver bytes the package is the tail alone, so its stated size is still right and the
    // installation succeeds with a file of 0 bytes.
    recipe.packageSize = static_cast<std::int32_t>(glimmer::kSetupTailSize);
    return recipe;
}

std::shared_ptr<void> holdTargetOpen(InstallerTest& t) {
    const fs::path target = t.windows / "Glimmer Demo.scr";
    // Share mode 0 refuses any other opening while the handle lives. OPEN_EXISTING creates
    // nothing, so the case has to set `earlierFile` or nothing would be held.
    return std::make_shared<ui::OwnedFile>(::CreateFileW(
        target.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

std::shared_ptr<void> makeTargetADirectory(InstallerTest& t) {
    // Works only without an earlier file of the same name, so the case leaves `earlierFile` off.
    fs::create_directory(t.windows / "Glimmer Demo.scr");
    return nullptr;
}

// Relative texts resolve against the current directory, here the scratch directory.
std::shared_ptr<void> enterScratchDirectory(InstallerTest& t) {
    // The returned pointer is null but still runs its deleter when the last copy goes. The earlier
    // directory therefore comes back even if an assertion ends the test first.
    const fs::path previous = fs::current_path();
    fs::current_path(t.base);
    return std::shared_ptr<void>(nullptr, [previous](void*) { fs::current_path(previous); });
}

// The values follow the order of the fields, so a row that sets `earlierFile` or `earlierValue`
// has to fill `arrange` too, with empty braces for nothing. Failing rows with an earlier file show
// that it survives the attempt. NUL is a device in whatever directory it is named, so writing to
// it could seem to succeed without leaving a file.
const InstallCase kCases[] = {
    {"TextWithoutBackslash", {}, [](auto& t) { return Typed(t, "Windows"); }, Outcome::Installed},
    {"TextWithBackslashAndNoDesktopKey",
     {},
     [](auto& t) { return Typed(t, "Windows", L"\\"); },
     Outcome::Installed,
     {},
     false,
     false},
    {"EarlierFileOverwritten",
     {},
     [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Installed,
     {},
     true},
    {"RelativeTextMadeAbsolute",
     {},
     [](auto&) { return std::wstring(L"Windows"); },
     Outcome::Installed,
     enterScratchDirectory},
    {"EmptySaverFile", EmptySaver(), [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Installed},
    {"PackageSizeBeyondTheFile",
     withPackageSize(1 << 30),
     [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Failed,
     {},
     true},
    {"PackageSizeBelowTrailerAndMarker",
     withPackageSize(301),
     [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Failed,
     {},
     true},
    {"TargetHeldOpenWithoutSharing",
     {},
     [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Failed,
     holdTargetOpen,
     true},
    {"TargetIsADirectory",
     {},
     [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Failed,
     makeTargetADirectory},
    {"FileNameWithADirectoryPart", withFileName("..\\escaped.scr"),
     [](auto& t) { return Typed(t, "Windows"); }, Outcome::Failed},
    {"DeviceFileName", withFileName("NUL"), [](auto& t) { return Typed(t, "Windows"); },
     Outcome::Failed},
    {"MissingDirectory",
     {},
     [](auto& t) { return Typed(t, "Missing"); },
     Outcome::InvalidDirectory},
    {"EmptyText", {}, [](auto&) { return std::wstring(); }, Outcome::InvalidDirectory},
    {"PathOfAFile", {}, [](auto& t) { return t.installer.wstring(); }, Outcome::InvalidDirectory},
};

INSTANTIATE_TEST_SUITE_P(Installer, Installation, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstallationEscape, ABadFileNameWritesNothingOutsideTheDirectory) {
    InstallerTest t;
    t.start(withFileName("..\\escaped.scr"));
    t.install(t.windows.wstring());
    // "Windows\\..\\escaped.scr" resolves to this path, one level above the chosen directory.
    EXPECT_FALSE(fs::exists(t.base / "escaped.scr"));
    EXPECT_FALSE(t.registry.screenSaver().has_value());
}

TEST(InstallationDriveRoot, ARootKeepsItsBackslashAndReceivesTheFile) {
    InstallerTest t;
    t.start(withFileName("glimmer root test.scr"));
    // The root already ends in a backslash, so none is added. Without it "C:" would mean the
    // current directory of that drive. The test needs the right to write there.
    t.install(L"C:\\");
    EXPECT_EQ(t.form->edDirectory.text(), L"C:\\");
    const fs::path target = L"C:\\glimmer root test.scr";
    EXPECT_EQ(readBytes(target), SampleSaver());
    EXPECT_EQ(t.registry.screenSaver(), ui::shortPathOf(target.wstring()));
    // The file lies outside the scratch directory, so the test removes it itself.
    fs::remove(target);
}

TEST(InstallationTitle, AFullThirtyTwoByteTitleIsShownWhole) {
    InstallerTest t;
    InstallerRecipe recipe;
    recipe.title = "A Title That Fills All 32 Bytes!";
    // Guards the premise: 32 characters fill a field of 32 bytes and leave no room for a closing
    // zero, so the title's end has to come from the field's length.
    ASSERT_EQ(recipe.title.size(), 32u);
    t.start(recipe);
    EXPECT_EQ(t.form->caption(), L"A Title That Fills All 32 Bytes! Setup");
    t.install(t.windows.wstring());
    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text,
              L"A Title That Fills All 32 Bytes! was successfully installed.");
    EXPECT_EQ(t.system.messageBoxes[0].caption, L"A Title That Fills All 32 Bytes! Setup");
}

}  // namespace
