#include "setup/scr_setup.h"

#include "setup/logic/directory_text.h"
#include "setup/package_check.h"
#include "setup/saver_installation.h"
#include "ui/paths.h"
#include "ui/text.h"

namespace {

constexpr wchar_t kWebsite[] = L"" GLIMMER_WEBSITE_URL;

ui::FormDesign Design() {
    return {.name = "SCRSetup",
            .caption = L"Screen Saver Setup",
            .clientWidth = 354,
            .clientHeight = 120,
            .border = ui::BorderStyle::Single,
            .icons = {.systemMenu = true, .minimize = true, .maximize = false},
            .position = ui::FormPosition::ScreenCenter};
}

}  // namespace

TSCRSetup::TSCRSetup(ui::Application& application) : Form(application, Design()) {
    OnShow = ui::Bind(this, &TSCRSetup::FormShow);
    create({
        {GroupBox, "GroupBox", nullptr, {8, 8, 337, 65}, L"Select Directory", {.tabOrder = 1}, {}},
        {edDirectory, "edDirectory", &GroupBox, {16, 24, 233, 21}, L"", {.tabOrder = 0}, {}},
        {btnBrowse,
         "btnBrowse",
         &GroupBox,
         {256, 22, 67, 25},
         L"&Browse",
         {.tabOrder = 1},
         ui::Bind(this, &TSCRSetup::btnBrowseClick)},
        {btnOK,
         "btnOK",
         nullptr,
         {176, 88, 83, 25},
         L"Install",
         {.tabOrder = 0, .isDefault = true},
         ui::Bind(this, &TSCRSetup::btnOKClick)},
        {btnCancel,
         "btnCancel",
         nullptr,
         {264, 88, 83, 25},
         L"Cancel",
         {.tabOrder = 2, .isCancel = true, .modalResult = IDCANCEL},
         ui::Bind(this, &TSCRSetup::btnCancelClick)},
        {Link,
         "Link",
         nullptr,
         {24, 96, 120, 13},
         L"Created with Glimmerbox",
         ui::LinkProps(),
         ui::Bind(this, &TSCRSetup::LinkClick)},
    });
}

std::wstring TSCRSetup::saverTitle() const { return ui::WidenAnsi(trailer_.SaverTitle); }

void TSCRSetup::FormShow(ui::Component&) {
    ui::Application& app = application();
    if (auto trailer = setup::ReadOwnPackage(app.system().executablePath())) {
        trailer_ = *trailer;
        setCaption(saverTitle() + L" Setup");
    } else {
        app.messageBox(L"The file is corrupted. Setup can not continue.", app.title(),
                       MB_OK | MB_ICONERROR);
        app.terminate();
    }
    edDirectory.setText(app.system().windowsDirectory());
}

void TSCRSetup::btnOKClick(ui::Component&) {
    ui::Application& app = application();
    std::wstring directory = edDirectory.text();
    // The registry must never receive a path that depends on our current directory.
    if (setup::IsRelativePath(directory)) directory = ui::FullPath(directory);
    if (!ui::IsExistingDirectory(directory)) {
        app.messageBox(L"Invalid directory. Please select an existing directory.", app.title(),
                       MB_OK | MB_ICONERROR);
        return;
    }
    directory = setup::WithTrailingBackslash(directory);
    edDirectory.setText(directory);

    bool installed = false;
    try {
        setup::InstallSaverFile(app.system().executablePath(), trailer_, directory);
        installed = true;
    } catch (const std::exception&) {
        // Every cause shares the one message below.
    }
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
    if (auto chosen = application().system().browseForFolder(request))
        edDirectory.setText(setup::TrimBrowseResult(*chosen));
}

void TSCRSetup::btnCancelClick(ui::Component&) { close(); }

void TSCRSetup::LinkClick(ui::Component&) { application().system().shellOpen(handle(), kWebsite); }
