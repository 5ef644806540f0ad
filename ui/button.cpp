/*
 * Turns the click notification into the click event, then passes on a modal result unless it is
 * zero, meaning none.
 */
#include "ui/button.h"

namespace ui {

void Button::click() {
    Control::click();
    if (props().modalResult != 0) host().setModalResult(props().modalResult);
}

void Button::notify(WORD code) {
    if (code == BN_CLICKED) click();
}

DWORD Button::style() const {
    return WS_TABSTOP | (props().isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

}  // namespace ui
