// The configuration panel's handlers.
#include "saver/about_window.h"
#include "saver/ss_window.h"
#include "ui/text.h"

namespace saver {

// The panel shows whatever loading applied, also when it failed half-way.
void TSSWindow::ScreenSaverConfigBoxActive(ui::Component&) { (void)ReadGIF(true); }

void TSSWindow::btnCloseClick(ui::Component&) { close(); }

void TSSWindow::Button1Click(ui::Component&) {
    if (AboutWindow) AboutWindow->showModal();
}

void TSSWindow::btnWebsiteClick(ui::Component&) {
    application().system().shellOpen(handle(), ui::widenAnsi(LoadedTrailer.WebsiteUrl));
}

}  // namespace saver
