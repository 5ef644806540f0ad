/*
 * Checks how the setup window opens on good, altered and missing installer files. Each table row
 * holds a recipe; the fixture writes the installer from it and shows the window, and the test
 * reads the outcome from the form's caption and from the message boxes and end requests the system
 * recorded. The missing file has a test of its own, because a recipe always produces a file.
 */
#include <gtest/gtest.h>

#include "tests/win/setup/installer_fixture.h"

namespace {

struct CheckCase {
    const char* name;
    InstallerRecipe recipe;
    bool passes;
};

class PackageCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(PackageCheck, NamesTheWindowOrEndsTheProgramAndAlwaysProposesTheWindowsDirectory) {
    InstallerTest t;
    t.start(GetParam().recipe);
    // Checked before the outcomes part, because the directory is proposed whether or not the check
    // passes.
    EXPECT_EQ(t.form->edDirectory.text(), t.windows.wstring());
    if (GetParam().passes) {
        EXPECT_EQ(t.form->caption(), L"Glimmer Demo Setup");
        EXPECT_TRUE(t.system.messageBoxes.empty());
        EXPECT_EQ(t.system.endRequests, 0);
        return;
    }
    EXPECT_EQ(t.form->caption(), L"Screen Saver Setup");
    // An assertion, because the lines below index the first box.
    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text, L"The file is corrupted. Setup can not continue.");
    EXPECT_EQ(t.system.messageBoxes[0].caption, L"Screensaver Setup");
    EXPECT_EQ(t.system.messageBoxes[0].flags, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(t.system.endRequests, 1);
}

InstallerRecipe withMarker(const char* marker) {
    InstallerRecipe recipe;
    recipe.marker = marker;
    return recipe;
}

InstallerRecipe withPackageSize(std::int32_t size) {
    InstallerRecipe recipe;
    recipe.packageSize = size;
    return recipe;
}

// A PackageSize that does not fit the file is no concern of the check.
const CheckCase kChecks[] = {
    {"Good", {}, true},
    {"PackageSizeBeyondTheFile", withPackageSize(1 << 30), true},
    {"MarkerInOtherCase", withMarker("GlimmerBox"), false},
    {"MarkerCut", withMarker("Glimmerbo"), false},
    {"BareExecutable", {.bare = true}, false},
};

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Installer, PackageCheck, testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PackageCheckFile, AMissingOwnFileFailsTheCheck) {
    InstallerTest t;
    t.start({});
    // The first window has already opened on a good file; only the second one looks for the
    // missing path. The single message box below therefore belongs to the second.
    t.system.executable = (t.base / "gone.exe").wstring();
    TSCRSetup second(t.application);
    second.show();
    ASSERT_EQ(t.system.messageBoxes.size(), 1u);
    EXPECT_EQ(t.system.messageBoxes[0].text, L"The file is corrupted. Setup can not continue.");
}

}  // namespace
