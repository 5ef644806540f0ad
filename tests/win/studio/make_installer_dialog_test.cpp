/*
 * Drives the installer dialog through its own controls against a recording system, which notes
 * message boxes and file requests for the tests to check. Each test gets a newly shown dialog with
 * a path and saver choices already proposed. It then edits fields, clicks buttons and reads the
 * fields, results or recorded requests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "studio/make_installer_dialog.h"
#include "tests/support/recording_system.h"
#include "tests/win/ui/expect_placement.h"

namespace {

struct MakeInstallerDialog : testing::Test {
    // Members are destroyed in reverse order, so the dialog goes before the application, and that
    // before the system it refers to.
    ui::RecordingSystem system;
    ui::Application application{system, L"Glimmerbox Studio"};
    std::unique_ptr<TMakeInstallerDialog> dialog;

    void SetUp() override {
        dialog = std::make_unique<TMakeInstallerDialog>(
            application, L"C:\\out\\Sea Setup.exe", authoring::InstallerChoices{"Sea.scr", "Sea"});
        dialog->show();
        application.processMessages();
    }
};

TEST_F(MakeInstallerDialog, StartsWithWhatIsProposedAndFitsAt96And144Dpi) {
    EXPECT_EQ(dialog->edInstaller.text(), L"C:\\out\\Sea Setup.exe");
    EXPECT_EQ(dialog->edFileName.text(), L"Sea.scr");
    EXPECT_EQ(dialog->edTitle.text(), L"Sea");
    expectEverythingFits(*dialog);
    sendDpiChange(*dialog, 144);
    expectEverythingFits(*dialog);
    // 266 is the edge at 96 dpi, so 266 * 144 / 96 = 399 is expected here.
    EXPECT_EQ(dialog->btnMake.bounds().right, picture::scaleToDpi(266, 144));
}

TEST_F(MakeInstallerDialog, MakeWantsAnInstallerFileAndClosesWithTheFields) {
    dialog->edInstaller.setText(L"");
    dialog->btnMake.click();
    // An ASSERT, since reading element 0 of an empty list would be out of range.
    ASSERT_EQ(system.messageBoxes.size(), 1u);
    EXPECT_EQ(system.messageBoxes[0].text, L"Name the installer file, or choose it with Browse.");
    EXPECT_TRUE(dialog->visible());

    dialog->edInstaller.setText(L"C:\\out\\Caf\u00E9 Setup.exe");
    dialog->edTitle.setText(L"Caf\u00E9");
    dialog->btnMake.click();
    EXPECT_EQ(dialog->modalResult(), IDOK);
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(dialog->installer(), std::filesystem::path(L"C:\\out\\Caf\u00E9 Setup.exe"));
    EXPECT_EQ(dialog->choices().fileName, "Sea.scr");
    // The wide text comes back as UTF-8: U+00E9 becomes the bytes C3 A9.
    EXPECT_EQ(dialog->choices().title, "Caf\xC3\xA9");
}

TEST_F(MakeInstallerDialog, BrowseProposesTheInstallerTypedAndTakesTheOneChosen) {
    system.fileToSaveAnswer = L"D:\\elsewhere\\Setup.exe";
    dialog->btnBrowse.click();
    ASSERT_EQ(system.fileRequests.size(), 1u);
    EXPECT_EQ(system.fileRequests[0].fileName, L"C:\\out\\Sea Setup.exe");
    EXPECT_EQ(system.fileRequests[0].defaultExtension, L"exe");
    EXPECT_EQ(dialog->edInstaller.text(), L"D:\\elsewhere\\Setup.exe");
}

}  // namespace
