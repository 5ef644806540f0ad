/*
 * Computes a form's window styles from its description and writes them to the window, unless an
 * embedding has recorded another window's styles, which then win. Each change is stored first, in
 * the description or the embedding, because the style and show-command getters read only from
 * there. The styles are built afresh each time, so bits to be kept must be passed in.
 */
#include "ui/form_chrome.h"

namespace ui {

DWORD FormChrome::style() const {
    if (embedded_) return embedded_->style;
    DWORD style = 0;
    switch (design_.border) {
        case BorderStyle::None:
            return WS_POPUP;
        // Returns early, so the minimize and maximize icons count only for the single and sizeable
        // borders; a dialog takes just the system menu.
        case BorderStyle::Dialog:
            return WS_CAPTION | DS_MODALFRAME | (design_.icons.systemMenu ? WS_SYSMENU : 0);
        case BorderStyle::Sizeable:
            style = WS_CAPTION | WS_THICKFRAME;
            break;
        case BorderStyle::Single:
            style = WS_CAPTION;
            break;
    }
    if (design_.icons.systemMenu) style |= WS_SYSMENU;
    if (design_.icons.minimize) style |= WS_MINIMIZEBOX;
    if (design_.icons.maximize) style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD FormChrome::extendedStyle() const {
    if (embedded_) return embedded_->extendedStyle;
    DWORD style = WS_EX_CONTROLPARENT;
    if (design_.border == BorderStyle::Dialog) style |= WS_EX_DLGMODALFRAME;
    if (design_.stayOnTop) style |= WS_EX_TOPMOST;
    return style;
}

void FormChrome::applyStyles(HWND window, DWORD kept) const {
    ::SetWindowLongPtrW(window, GWL_STYLE, style() | kept);
    ::SetWindowLongPtrW(window, GWL_EXSTYLE, extendedStyle());
}

// A border of the form's own ends an embedding.
void FormChrome::setBorderStyle(HWND window, BorderStyle border) {
    design_.border = border;
    embedded_.reset();
    // The embedding must be gone by now, or style() would still return its styles. The bits kept
    // here describe the window's present state, which the description's styles lack: without them
    // a visible window would lose WS_VISIBLE.
    applyStyles(window, static_cast<DWORD>(::GetWindowLongPtrW(window, GWL_STYLE)) &
                            (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE));
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The parent's visible style comes along: the form may be visible before its first show.
void FormChrome::embedAsChild(HWND window, HWND parent) {
    // Recorded before applyStyles, which reads it back through style(). WS_CHILD has to be on the
    // window before SetParent, which doesn't set it.
    embedded_ =
        Styles{static_cast<DWORD>(::GetWindowLongPtrW(parent, GWL_STYLE)) | WS_CHILD | WS_DISABLED,
               static_cast<DWORD>(::GetWindowLongPtrW(parent, GWL_EXSTYLE))};
    applyStyles(window, 0);
    ::SetParent(window, parent);
}

WindowState FormChrome::windowState(HWND window) const {
    // A hidden or missing window answers with the designed state. A visible one is asked directly,
    // since the user can maximize it without design_.state changing.
    if (!window || !::IsWindowVisible(window)) return design_.state;
    if (::IsIconic(window)) return WindowState::Minimized;
    if (::IsZoomed(window)) return WindowState::Maximized;
    return WindowState::Normal;
}

void FormChrome::setWindowState(HWND window, WindowState state) {
    design_.state = state;
    // A hidden window stays hidden; the stored state waits for showCommand() at its next show.
    if (window && ::IsWindowVisible(window)) ::ShowWindow(window, showCommand());
}

void FormChrome::setStayOnTop(HWND window, bool stayOnTop) {
    design_.stayOnTop = stayOnTop;
    ::SetWindowPos(window, stayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int FormChrome::showCommand() const {
    switch (design_.state) {
        case WindowState::Minimized:
            return SW_SHOWMINIMIZED;
        case WindowState::Maximized:
            return SW_SHOWMAXIMIZED;
        case WindowState::Normal:
            break;
    }
    return SW_SHOWNORMAL;
}

}  // namespace ui
