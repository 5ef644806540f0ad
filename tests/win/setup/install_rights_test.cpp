/*
 * Drives the installer's form to check which folder it proposes, which folders it creates and
 * which registry value it changes. Every test sets the per-user folder, and any unwritable
 * directories, before t.start, since the proposal is already in the form when that returns. It
 * then installs, either with the proposal as it stands or into a path of its own. The outcome is
 * read from the recorded message boxes, the folders below the test's base and the registry
 * sandbox; a refused folder leaves the installer running with one message.
 */
#include <gtest/gtest.h>

#include "tests/win/setup/installer_fixture.h"
#include "ui/paths.h"

namespace {

// Looks at one level only and in no fixed order, so it suits comparison with a single expected
// entry. A missing directory throws and fails the test.
std::vector<fs::path> Entries(const fs::path& directory) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) found.push_back(entry.path());
    return found;
}

constexpr wchar_t kScreenSaverValue[] = L"Control Panel\\Desktop\\SCRNSAVE.EXE";

// A user's screen-saver settings that installing must leave as they are.
void SetDesktopSettings(RegistrySandbox& registry) {
    registry.setDesktopValue(L"ScreenSaveActive", L"1");
    registry.setDesktopValue(L"ScreenSaveTimeOut", L"600");
    registry.setDesktopValue(L"ScreenSaverIsSecure", L"1");
    // An earlier saver has to be registered, because the test below requires this value to exist
    // before it installs.
    registry.setScreenSaver(L"C:\\OLD.SCR");
}

// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
struct RightsCase {
    const char* name;
    bool windowsWritable;
};

class InstallRights : public testing::TestWithParam<RightsCase> {};

// Where the Windows directory is closed to the user, the installer proposes a folder
// of the user's own and creates it, with any missing folder above it, on Install.
TEST_P(InstallRights, ProposesAWritableDirectoryAndChangesOnlyTheScreenSaverValue) {
    InstallerTest t;
    const fs::path local = t.base / "Users" / "Ann" / "AppData" / "Local";
    t.system.localAppData = local.wstring();
    if (!GetParam().windowsWritable) t.system.unwritableDirectories = {t.windows.wstring()};
    const fs::path directory = GetParam().windowsWritable ? t.windows : local / "Screen Savers";
    SetDesktopSettings(t.registry);
    t.start({});
    EXPECT_EQ(t.form->edDirectory.text(), directory.wstring());
    EXPECT_FALSE(fs::exists(local)) << "nothing is created before Install";
    // Taken after the start, so the later comparison shows what Install itself changed. The one
    // value it may change is removed from both sides.
    auto others = t.registry.values();
    ASSERT_EQ(others.erase(kScreenSaverValue), 1u);

    t.form->btnOK.click();

    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text, L"Glimmer Demo was successfully installed.");
    const fs::path target = directory / "Glimmer Demo.scr";
    EXPECT_EQ(Entries(directory), std::vector<fs::path>{target}) << "the saver file alone";
    EXPECT_EQ(readBytes(target), SampleSaver());
    // Asked for only after installing, since a short path can be looked up only for a file that
    // exists.
    const std::wstring shortPath = ui::shortPathOf(target.wstring());
    EXPECT_EQ(t.registry.screenSaver(), shortPath);
    // "Glimmer Demo" has 12 characters and a space, so it cannot be its own 8.3 name. The check
    // needs a volume that makes short names.
    EXPECT_NE(shortPath, target.wstring()) << "the short form, not the long";
    auto values = t.registry.values();
    values.erase(kScreenSaverValue);
    EXPECT_EQ(values, others) << "no other value written or changed";
    if (GetParam().windowsWritable) {
        EXPECT_FALSE(fs::exists(local));
    }
}

INSTANTIATE_TEST_SUITE_P(Installer, InstallRights,
                         testing::Values(RightsCase{"WindowsDirectoryWritable", true},
                                         RightsCase{"WindowsDirectoryClosed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InstallRightsChosenFolder, AFolderTheUserChoseIsUsedAsItIsAndNothingElseIsCreated) {
    InstallerTest t;
    const fs::path local = t.base / "Local";
    t.system.localAppData = local.wstring();
    t.system.unwritableDirectories = {t.windows.wstring()};
    const fs::path chosen = t.base / "Chosen";
    // Made beforehand, because the installer creates no folder but the per-user one it proposes.
    fs::create_directory(chosen);
    t.start({});

    t.install(chosen.wstring());

    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text, L"Glimmer Demo was successfully installed.");
    EXPECT_EQ(readBytes(chosen / "Glimmer Demo.scr"), SampleSaver());
    EXPECT_EQ(t.registry.screenSaver(), ui::shortPathOf((chosen / "Glimmer Demo.scr").wstring()));
    EXPECT_FALSE(fs::exists(local));
}

TEST(InstallRightsChosenFolder, AMissingFolderOtherThanThePerUserOneIsStillInvalid) {
    InstallerTest t;
    t.system.localAppData = (t.base / "Local").wstring();
    t.system.unwritableDirectories = {t.windows.wstring()};
    t.start({});

    // This folder would stand beside the proposed "Screen Savers", below the same missing parent.
    // Being in the per-user area is not enough: only the proposed folder itself is created.
    t.install((t.base / "Local" / "Other Savers").wstring());

    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text,
              L"Invalid directory. Please select an existing directory.");
    EXPECT_FALSE(fs::exists(t.base / "Local"));
    EXPECT_EQ(t.system.endRequests, 0);
}

TEST(InstallRightsPerUserFolder, OneThatCannotBeCreatedIsReportedAsAnInvalidDirectory) {
    InstallerTest t;
    // Below a file, where no folder can be made.
    t.system.localAppData = t.installer.wstring();
    t.system.unwritableDirectories = {t.windows.wstring()};
    t.start({});
    // The proposal is made without trying to create the folder, so the failure shows only on the
    // click.
    EXPECT_EQ(t.form->edDirectory.text(), t.installer.wstring() + L"\\Screen Savers");

    t.form->btnOK.click();

    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text,
              L"Invalid directory. Please select an existing directory.");
    EXPECT_EQ(t.system.endRequests, 0);
    // No earlier saver was registered in this test, so a missing value means that nothing was
    // written.
    EXPECT_FALSE(t.registry.screenSaver().has_value());
}

}  // namespace
