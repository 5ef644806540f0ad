#include "ui/label.h"

namespace ui {

void Label::notify(WORD code) {
    if (code == STN_CLICKED) click();
}

// A fixed box that wraps its words cuts off what does not fit below it.
void Label::arrange() {
    if (props().wordWrap && !props().autoSize) return;
    const RECT designed = designedBounds();
    sizeToHold(measureText(text(), props().wordWrap ? designed.right - designed.left : 0));
}

}  // namespace ui
