/*
 * Connects the two windows only after both are constructed, the main window first.
 */
#include "saver/saver_program.h"

namespace saver {

SaverProgram::SaverProgram(ui::Application& application)
    : SSWindow(application), AboutWindow(application, SSWindow.loadedTrailer()) {
    SSWindow.setAboutWindow(AboutWindow);
}

}  // namespace saver
