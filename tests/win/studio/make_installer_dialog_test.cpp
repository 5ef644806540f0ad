#include <gtest/gtest.h>

#include <memory>

#include "studio/make_installer_dialog.h"
#include "tests/support/recording_system.h"
#include "tests/win/ui/expect_placement.h"

namespace {

struct MakeInstallerDialog : testing::Test {
    ui::RecordingSystem system;
    ui::Application application{system, L"Glimmerbox Studio"};
    struct Call {
        std::filesystem::path installer;
        authoring::InstallerChoices choices;
    };
    std::vector<Call> calls;
    glimmer::Status answer;
    std::unique_ptr<TMakeInstallerDialog> dialog;

    void SetUp() override {
        auto maker = [this](const std::filesystem::path& installer,
                            const authoring::InstallerChoices& choices) {
            calls.push_back({installer, choices});
            return answer;
        };
        dialog = std::make_unique<TMakeInstallerDialog>(application, maker, L"C:\\out\\Sea Setup.exe",
                                                        authoring::InstallerChoices{"Sea.scr", "Sea"});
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
    EXPECT_EQ(dialog->btnMake.bounds().right, picture::scaleToDpi(266, 144));
}

TEST_F(MakeInstallerDialog, MakeHandsOverTheFieldsAndStaysOpenAfterARefusal) {
    dialog->edInstaller.setText(L"");
    dialog->btnMake.click();
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(system.messageBoxes.size(), 1u);

    dialog->edInstaller.setText(L"C:\\out\\Caf\u00E9 Setup.exe");
    dialog->edTitle.setText(L"Caf\u00E9");
    answer = glimmer::makeError(glimmer::ErrorKind::BadOption, std::nullopt, "installer title",
                                "must not be empty");
    dialog->btnMake.click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].installer, std::filesystem::path(L"C:\\out\\Caf\u00E9 Setup.exe"));
    EXPECT_EQ(calls[0].choices.fileName, "Sea.scr");
    EXPECT_EQ(calls[0].choices.title, "Caf\xC3\xA9");
    ASSERT_EQ(system.messageBoxes.size(), 2u);
    EXPECT_EQ(system.messageBoxes[1].text,
              L"The installer was not made: installer title: must not be empty");
    EXPECT_TRUE(dialog->visible());

    answer = {};
    dialog->btnMake.click();
    EXPECT_EQ(dialog->modalResult(), IDOK);
    EXPECT_FALSE(dialog->visible());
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
