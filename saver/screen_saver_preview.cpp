// Preview mode: the main form becomes a disabled 152 by 112 child of the window the
// display-settings dialog passes, its content scaled down to that size.
#include <cstdint>

#include "saver/logic/command_line.h"
#include "saver/logic/host_arguments.h"
#include "saver/screen_saver.h"
#include "ui/form.h"

namespace saver {
namespace {

constexpr int kPreviewWidth = 152;
constexpr int kPreviewHeight = 112;

void Resize(const ui::Form& form, int width, int height) {
    ::SetWindowPos(form.handle(), nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int widthOf(const ui::Form& form) {
    const RECT bounds = form.bounds();
    return bounds.right - bounds.left;
}

}  // namespace

void TScreenSaver::ActivatePreview() {
    ui::raise(OnBeforePreviewActive, *this);
    if (PreviewWindow) {
        hideApplicationWindow();
        makeApplicationToolWindow();
        // The form's window exists since the form was created.
        if (const auto parent = previewParentHandle(argumentAt(Arguments(), 2)))
            embedInPreview(windowFromArgument(*parent));
    }
    ui::raise(OnPreviewActive, *this);
}

// The preview window's own size is not consulted: it gets 152 by 112 at its corner.
void TScreenSaver::embedInPreview(HWND previewWindow) {
    OwnerForm->embedAsChild(previewWindow);
    OwnerForm->setPosition(ui::FormPosition::Designed);
    if (AutoMaximize)
        Resize(*OwnerForm, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    OwnerForm->scaleBy(kPreviewWidth, widthOf(*OwnerForm));
    OwnerForm->setBounds(0, 0, kPreviewWidth, kPreviewHeight);
}

}  // namespace saver
