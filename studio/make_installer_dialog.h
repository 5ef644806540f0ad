// The Make Installer dialog: where the installer goes, the file name it installs the
// saver under and the title it shows. Make closes it once an installer file is named; the
// window then makes the installer off its thread.
#pragma once

#include <filesystem>

#include "authoring/edited_saver.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/label.h"

class TMakeInstallerDialog : public ui::Form {
  public:
    // Starts with `installer` (empty when there is no file name to propose) and `choices`.
    TMakeInstallerDialog(ui::Application& application, const std::filesystem::path& installer,
                         const authoring::InstallerChoices& choices);

    ui::Label lblInstaller;
    ui::EditBox edInstaller;
    ui::Button btnBrowse;
    ui::Label lblFileName;
    ui::EditBox edFileName;
    ui::Label lblTitle;
    ui::EditBox edTitle;
    ui::Button btnMake;
    ui::Button btnCancel;

    void btnBrowseClick(ui::Component& sender);
    void btnMakeClick(ui::Component& sender);

    // What the fields hold.
    std::filesystem::path installer() const { return edInstaller.text(); }
    authoring::InstallerChoices choices() const;
};
