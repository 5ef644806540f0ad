/*
 * Carries the installation through one window. Showing it reads the package header from the
 * running executable into header_, which supplies the titles and later tells the installation
 * where the saver file lies. The Install handler turns the edit box text into an existing
 * directory with a trailing backslash before anything is written. A directory that does not exist
 * keeps the window open for another try, whereas an attempted installation closes it, whether it
 * succeeded or not.
 */
#include "setup/scr_setup.h"

#include <filesystem>

#include "glimmer_version.h"
#include "setup/logic/directory_text.h"
#include "setup/logic/proposed_directory.h"
#include "setup/package_check.h"
#include "setup/saver_installation.h"
#include "ui/debug_output.h"
#include "ui/paths.h"
#include "ui/text.h"

namespace {

// The L prefix on the first literal makes the joined literal wide, so the macro must expand to a
// string literal.
constexpr wchar_t kWebsite[] = L"" GLIMMER_WEBSITE_URL;

ui::FormDesign design() {
    return {.name = "SCRSetup",
            .caption = L"Screen Saver Setup",
            .clientWidth = 354,
            .clientHeight = 120,
            .border = ui::BorderStyle::Single,
            .icons = {.systemMenu = true, .minimize = true, .maximize = false},
            .position = ui::FormPosition::ScreenCenter};
}

}  // namespace

TSCRSetup::TSCRSetup(ui::Application& application) : Form(application, design()) {
    OnShow = ui::bind(this, &TSCRSetup::FormShow);
    // Each rectangle is left, top, width, height, counted from the parent: the edit box ends at 16
    // + 233 = 249 and the Browse button starts at 256, both inside the group box. Tab order also
    // starts again inside the group box, which is why 0 and 1 occur twice.
    create({
        {GroupBox, "GroupBox", nullptr, {8, 8, 337, 65}, L"Select Directory", {.tabOrder = 1}, {}},
        {edDirectory, "edDirectory", &GroupBox, {16, 24, 233, 21}, L"", {.tabOrder = 0}, {}},
        {btnBrowse,
         "btnBrowse",
         &GroupBox,
         {256, 22, 67, 25},
         L"&Browse",
         {.tabOrder = 1},
         ui::bind(this, &TSCRSetup::btnBrowseClick)},
        {btnOK,
         "btnOK",
         nullptr,
         {176, 88, 83, 25},
         L"Install",
         {.tabOrder = 0, .isDefault = true},
         ui::bind(this, &TSCRSetup::btnOKClick)},
        {btnCancel,
         "btnCancel",
         nullptr,
         {264, 88, 83, 25},
         L"Cancel",
         {.tabOrder = 2, .isCancel = true, .modalResult = IDCANCEL},
         ui::bind(this, &TSCRSetup::btnCancelClick)},
        {Link,
         "Link",
         nullptr,
         {24, 96, 120, 13},
         L"Created with Glimmerbox",
         ui::linkProps(),
         ui::bind(this, &TSCRSetup::LinkClick)},
    });
}

std::wstring TSCRSetup::saverTitle() const { return ui::widenAnsi(header_.trailer.SaverTitle); }

void TSCRSetup::FormShow(ui::Component&) {
    ui::Application& app = application();
    if (auto header = setup::readOwnPackage(app.system().executablePath())) {
        // Copied into the member because the result ends with this if statement, while btnOKClick
        // needs the header later.
        header_ = *header;
        setCaption(saverTitle() + L" Setup");
    } else {
        // The exact cause goes to the debug output only; the user gets a general message.
        ui::writeDebugOutput("package check", header.error().message());
        app.messageBox(L"The file is corrupted. Setup can not continue.", app.title(),
                       MB_OK | MB_ICONERROR);
        app.terminate();
    }
    // A user who may not write into the Windows directory installs for themselves.
    ui::System& system = app.system();
    const std::wstring windows = system.windowsDirectory();
    // The proposal rests on whether a file can be created in the Windows directory, not on the
    // kind of account.
    edDirectory.setText(setup::proposedDirectory(windows, system.canCreateFileIn(windows),
                                                 system.localAppDataDirectory()));
}

void TSCRSetup::btnOKClick(ui::Component&) {
    ui::Application& app = application();
    // The order of the next steps matters: the text is made absolute first, since the per-user
    // comparison matches a full path only, and the folder is created before the existence check.
    // An empty text does not count as relative and reaches that check unchanged.
    std::wstring directory = edDirectory.text();
    // The registry must never receive a path that depends on our current directory.
    if (setup::isRelativePath(directory)) directory = ui::fullPath(directory);
    // The per-user folder is proposed before it exists; a failure to create it shows
    // as a directory that does not exist.
    if (setup::isPerUserDirectory(directory, app.system().localAppDataDirectory())) {
        // With an error code passed in, a directory that cannot be created does not throw out of
        // the click handler.
        std::error_code ignored;
        std::filesystem::create_directories(directory, ignored);
    }
    if (!ui::isExistingDirectory(directory)) {
        app.messageBox(L"Invalid directory. Please select an existing directory.", app.title(),
                       MB_OK | MB_ICONERROR);
        return;
    }
    // installSaverFile joins directory and file name directly, so "C:\Savers" without the
    // backslash would give "C:\SaversName.scr".
    directory = setup::withTrailingBackslash(directory);
    edDirectory.setText(directory);

    // Every cause of a failure shares the one message below.
    const auto installed =
        setup::installSaverFile(app.system().executablePath(), header_, directory);
    // The message box below names no cause, so the debug output is where it can be found.
    if (!installed) ui::writeDebugOutput("installation", installed.error().message());
    if (installed)
        app.messageBox(saverTitle() + L" was successfully installed.", caption(),
                       MB_OK | MB_ICONINFORMATION);
    else
        app.messageBox(
            L"There was an error installing " + saverTitle() + L". Installation is not complete.",
            caption(), MB_OK | MB_ICONERROR);
    close();
}

void TSCRSetup::btnBrowseClick(ui::Component&) {
    const ui::FolderRequest request{handle(), L"Browse", edDirectory.text()};
    // Without a choice the edit box keeps its text.
    if (auto chosen = application().system().browseForFolder(request))
        edDirectory.setText(setup::trimBrowseResult(*chosen));
}

void TSCRSetup::btnCancelClick(ui::Component&) { close(); }

void TSCRSetup::LinkClick(ui::Component&) { application().system().shellOpen(handle(), kWebsite); }
