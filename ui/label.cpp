#include "ui/label.h"

namespace ui {

void Label::notify(WORD code) {
    if (code == STN_CLICKED) click();
}

void Label::textChanged() {
    if (!props().autoSize) return;
    const RECT place = bounds();
    RECT measured{0, 0, place.right - place.left, 0};
    {
        WindowDC dc(handle());
        const auto font = reinterpret_cast<HFONT>(::SendMessageW(handle(), WM_GETFONT, 0, 0));
        SelectedObject selected(dc.get(), font);
        const std::wstring caption = text();
        const UINT wrap = props().wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
        ::DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &measured,
                    DT_CALCRECT | DT_LEFT | wrap);
    }
    setBounds(place.left, place.top, measured.right, measured.bottom);
}

}  // namespace ui
