// The installer's only window: checks the package when shown, lets the user choose a
// directory, installs the saver file there and ends.
#pragma once

#include "common/setup_package.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/form.h"
#include "ui/group_box.h"
#include "ui/label.h"

class TSCRSetup : public ui::Form {
  public:
    explicit TSCRSetup(ui::Application& application);

    ui::GroupBox GroupBox;
    ui::Button btnOK;
    ui::Button btnCancel;
    ui::EditBox edDirectory;
    ui::Button btnBrowse;
    ui::Label Link;

    void FormShow(ui::Component& sender);
    void btnCancelClick(ui::Component& sender);
    void btnOKClick(ui::Component& sender);
    void btnBrowseClick(ui::Component& sender);
    void LinkClick(ui::Component& sender);

  private:
    std::wstring saverTitle() const;

    // The package's header, kept from the check to the installation.
    glimmer::SetupHeader header_;
};
