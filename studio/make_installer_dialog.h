// The Make Installer dialog: where the installer goes, the file name it installs the
// saver under and the title it shows. Make hands them to the window's maker and closes
// the dialog once the installer is written; a refusal is reported and the dialog stays.
#pragma once

#include <filesystem>
#include <functional>

#include "authoring/edited_saver.h"
#include "common/result.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/label.h"

class TMakeInstallerDialog : public ui::Form {
  public:
    using Maker = std::function<glimmer::Status(const std::filesystem::path& installer,
                                                const authoring::InstallerChoices& choices)>;

    // Starts with `installer` (empty when there is no file name to propose) and `choices`.
    TMakeInstallerDialog(ui::Application& application, Maker maker,
                         const std::filesystem::path& installer,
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

  private:
    Maker maker_;
};
