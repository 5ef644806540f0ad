/*
 * Builds the About form with placeholder texts and fills in the loaded package's own. The
 * constructor binds the handlers and creates the controls; FormCreate, run by the form's create
 * event, then replaces the title and description. The form keeps a reference to the trailer and
 * not a copy, so the trailer must outlive the window.
 */
#include "saver/about_window.h"

#include "glimmer_version.h"
#include "ui/text.h"

namespace saver {

TAboutWindow::TAboutWindow(ui::Application& application, const glimmer::SaverTrailer& loadedTrailer)
    : Form(application, {.name = "AboutWindow",
                         .caption = L"About",
                         .clientWidth = 293,
                         .clientHeight = 151,
                         .border = ui::BorderStyle::Dialog,
                         .icons = {.minimize = false, .maximize = false},
                         .position = ui::FormPosition::ScreenCenter}),
      loadedTrailer_(loadedTrailer) {
    OnCreate = ui::bind(this, &TAboutWindow::FormCreate);
    ui::ControlProps titleProps{.autoSize = true};
    titleProps.font = ui::FontStyle{.name = L"MS Sans Serif", .height = -16, .bold = true};
    // Panel1 covers the full 293 by 151 client area and is listed before the controls that name it
    // as their parent.
    create({
        {Panel1, "Panel1", nullptr, {0, 0, 293, 151}, L"", {.border = true}, {}},
        {Title, "Title", &Panel1, {16, 16, 169, 20}, L"Untitled Screensaver", titleProps, {}},
        {Text,
         "Text",
         &Panel1,
         {16, 48, 257, 49},
         L"Created by Unknown Author",
         {.wordWrap = true},
         {}},
        {Label3,
         "Label3",
         &Panel1,
         {18, 120, 120, 13},
         L"Created with Glimmerbox",
         ui::linkProps(),
         ui::bind(this, &TAboutWindow::Label3Click)},
        {btnClose,
         "btnClose",
         &Panel1,
         {199, 111, 75, 25},
         L"Close",
         {.isDefault = true},
         ui::bind(this, &TAboutWindow::btnCloseClick)},
    });
}

void TAboutWindow::FormCreate(ui::Component&) {
    // The trailer holds these texts as ANSI bytes, while the controls take wide text.
    Title.setText(ui::widenAnsi(loadedTrailer_.Title));
    Text.setText(ui::widenAnsi(loadedTrailer_.Description));
}

void TAboutWindow::btnCloseClick(ui::Component&) { close(); }

void TAboutWindow::Label3Click(ui::Component&) {
    // The empty wide literal joins with the macro's text at compile time to make one wide string,
    // so the macro must expand to a string literal.
    application().system().shellOpen(handle(), L"" GLIMMER_WEBSITE_URL);
}

}  // namespace saver
