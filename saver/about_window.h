// The About window: the saver's title and its author's text from the loaded trailer,
// and the credit link to the product's website.
#pragma once

#include "common/saver_package.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace saver {

class TAboutWindow : public ui::Form {
  public:
    // Made after the main window has loaded the package, so the texts are there.
    TAboutWindow(ui::Application& application, const glimmer::SaverTrailer& loadedTrailer);

    ui::Panel Panel1;
    ui::Label Title;
    ui::Label Text;
    ui::Label Label3;
    ui::Button btnClose;

    void FormCreate(ui::Component& Sender);
    void btnCloseClick(ui::Component& Sender);
    void Label3Click(ui::Component& Sender);

  private:
    const glimmer::SaverTrailer& loadedTrailer_;
};

}  // namespace saver
