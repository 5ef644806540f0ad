#include "ui/dialog_navigation.h"

namespace ui {

bool DialogNavigation::handleKey(HWND form, MSG& message) const {
    const bool enter = message.message == WM_KEYDOWN && message.wParam == VK_RETURN;
    const bool escape = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
    if (enter || escape) {
        const HWND focus = ::GetFocus();
        const auto wants = ::SendMessageW(focus, WM_GETDLGCODE, message.wParam,
                                          reinterpret_cast<LPARAM>(&message));
        // A focused control that claims the key, as a multi-line edit does with Enter, keeps it.
        if (focus && (wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) return false;
        Button* target = nullptr;
        // A focused button beats the default one; on any other control the cast gives null and the
        // search by role follows.
        if (enter) target = dynamic_cast<Button*>(layout_.controlOf(focus));
        if (!target)
            target = findButton(enter ? &ControlProps::isDefault : &ControlProps::isCancel);
        if (target && target->visible() && target->enabled()) {
            target->click();
            return true;
        }
    }
    return ::IsDialogMessageW(form, &message);
}

void DialogNavigation::activated(HWND form, WPARAM wparam) {
    // A nonzero high word means the form is minimized, and the focus is then left alone.
    if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(form, focus)) lastFocus_ = focus;
    } else if (!HIWORD(wparam)) {
        // The remembered window may have been destroyed, hidden or disabled meanwhile; the first
        // tab stop then takes its place.
        const bool keep = lastFocus_ && ::IsWindow(lastFocus_) && ::IsWindowVisible(lastFocus_) &&
                          ::IsWindowEnabled(lastFocus_);
        const HWND target = keep ? lastFocus_ : ::GetNextDlgTabItem(form, nullptr, FALSE);
        ::SetFocus(target ? target : form);
    }
}

void DialogNavigation::moveFocus(HWND form, WPARAM wparam, LPARAM lparam) const {
    const HWND focus = ::GetFocus();
    HWND target = reinterpret_cast<HWND>(wparam);
    if (!LOWORD(lparam)) {
        const Control* named = layout_.labelledBy(focus);
        target = named && named->visible() && named->enabled() ? named->handle() : nullptr;
        if (!target) target = ::GetNextDlgTabItem(form, focus, wparam != 0);
    }
    if (!target) return;
    if (::SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        ::SendMessageW(target, EM_SETSEL, 0, -1);
    ::SetFocus(target);
}

LRESULT DialogNavigation::defaultId() const {
    if (const Button* button = findButton(&ControlProps::isDefault))
        return MAKELRESULT(::GetDlgCtrlID(button->handle()), DC_HASDEFID);
    return 0;
}

Button* DialogNavigation::findButton(bool ControlProps::*role) const {
    for (Control* control : layout_.controls())
        if (control->props().*role)
            if (auto* button = dynamic_cast<Button*>(control)) return button;
    return nullptr;
}

}  // namespace ui
