#include "ui/check_box.h"

#include <algorithm>

#include "ui/dpi.h"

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

// The button control leaves half a digit's width between the box and the caption.
void CheckBox::arrange() {
    const picture::Size caption = measureText(text());
    const int box = systemMetricForDpi(SM_CXMENUCHECK, host().dpi());
    const int gap = measureText(L"0").width / 2;
    sizeToHold({box + gap + caption.width, std::max(box, caption.height)});
}

}  // namespace ui
