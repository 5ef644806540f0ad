#include "ui/combo_box.h"

namespace ui {

void ComboBox::created() {
    for (const auto& item : items_)
        ::SendMessageW(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// The designed height is the closed box's; the open list below it shows every item.
void ComboBox::arrange() {
    const RECT bounds = this->bounds();
    const int itemHeight = static_cast<int>(::SendMessageW(handle(), CB_GETITEMHEIGHT, 0, 0));
    const int listHeight = itemHeight * static_cast<int>(items_.size() + 1);
    ::SetWindowPos(handle(), nullptr, 0, 0, bounds.right - bounds.left,
                   bounds.bottom - bounds.top + listHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<int> ComboBox::selected() const {
    const auto index = ::SendMessageW(handle(), CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return std::nullopt;
    return static_cast<int>(index);
}

void ComboBox::select(int index) { ::SendMessageW(handle(), CB_SETCURSEL, index, 0); }

void ComboBox::notify(WORD code) {
    if (code == CBN_SELCHANGE) raise(OnChange, *this);
}

}  // namespace ui
