#include "ui/check_box.h"

namespace ui {

bool CheckBox::checked() const {
    return ::SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckBox::setChecked(bool checked) {
    ::SendMessageW(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBox::notify(WORD code) {
    if (code == BN_CLICKED) click();
}

}  // namespace ui
