/*
 * Collects the choices for an installer and makes none itself. The constructor fills the boxes,
 * Browse only replaces the text of the installer box, and Make ends the dialog with IDOK. The
 * boxes are the only state: installer() and choices() read them as they stand when called.
 */
#include "studio/make_installer_dialog.h"

#include "studio/logic/document_texts.h"
#include "ui/text.h"

namespace {

// The controls are placed for this width: right edges at 349, such as 8 + 341 or 274 + 75, leave
// the same margin of 8 as on the left.
ui::FormDesign design() {
    return {.name = "MakeInstallerDialog",
            .caption = L"Make Installer",
            .clientWidth = 357,
            .clientHeight = 182,
            .border = ui::BorderStyle::Dialog,
            .icons = {.systemMenu = true, .minimize = false, .maximize = false},
            .position = ui::FormPosition::ScreenCenter};
}

}  // namespace

TMakeInstallerDialog::TMakeInstallerDialog(ui::Application& application,
                                           const std::filesystem::path& installer,
                                           const authoring::InstallerChoices& choices)
    : Form(application, design()) {
    using W = TMakeInstallerDialog;
    // Tab orders 0 to 5 follow the layout from top to bottom, so a control put in between means
    // renumbering those after it. Cancel carries its modal result in the table; Make has none,
    // because its handler may refuse to close.
    create({
        {lblInstaller, "lblInstaller", nullptr, {8, 8, 260, 13}, L"&Installer file:", {}, {}},
        {edInstaller, "edInstaller", nullptr, {8, 24, 260, 21}, installer.wstring(),
         {.tabOrder = 0}, {}},
        {btnBrowse, "btnBrowse", nullptr, {274, 22, 75, 25}, L"&Browse...", {.tabOrder = 1},
         ui::bind(this, &W::btnBrowseClick)},
        {lblFileName, "lblFileName", nullptr, {8, 56, 341, 13}, L"&Saver file name:", {}, {}},
        {edFileName, "edFileName", nullptr, {8, 72, 341, 21}, ui::widenUtf8(choices.fileName),
         {.tabOrder = 2}, {}},
        {lblTitle, "lblTitle", nullptr, {8, 104, 341, 13}, L"&Title:", {}, {}},
        {edTitle, "edTitle", nullptr, {8, 120, 341, 21}, ui::widenUtf8(choices.title),
         {.tabOrder = 3}, {}},
        {btnMake, "btnMake", nullptr, {186, 150, 80, 25}, L"Make", {.tabOrder = 4, .isDefault = true},
         ui::bind(this, &W::btnMakeClick)},
        {btnCancel, "btnCancel", nullptr, {272, 150, 77, 25}, L"Cancel",
         {.tabOrder = 5, .isCancel = true, .modalResult = IDCANCEL}, {}},
    });
}

void TMakeInstallerDialog::btnBrowseClick(ui::Component&) {
    const ui::FileRequest request{.owner = handle(),
                                  .caption = L"Installer",
                                  .kinds = {{L"Installers (*.exe)", L"*.exe"}},
                                  .defaultExtension = L"exe",
                                  .fileName = edInstaller.text()};
    // No value means nothing was chosen, and the box keeps its text, typed or proposed.
    if (const auto chosen = application().system().chooseFileToSave(request))
        edInstaller.setText(*chosen);
}

void TMakeInstallerDialog::btnMakeClick(ui::Component&) {
    // Only an empty installer name is refused; the file name and title go out as typed. Returning
    // without a modal result leaves the dialog open for another try.
    if (edInstaller.text().empty()) {
        application().messageBox(L"Name the installer file, or choose it with Browse.",
                                 ui::widenUtf8(studio::kProgramName), MB_OK | MB_ICONERROR);
        return;
    }
    setModalResult(IDOK);
    close();
}

// Filled by position, file name before title. Both are strings, so swapping them would still
// compile.
authoring::InstallerChoices TMakeInstallerDialog::choices() const {
    return {ui::narrowUtf8(edFileName.text()), ui::narrowUtf8(edTitle.text())};
}
