#include "ui/list_view.h"

#include <commctrl.h>

#include "picture/dpi_scaling.h"

namespace ui {

const wchar_t* ListView::windowClass() const { return WC_LISTVIEWW; }

DWORD ListView::style() const {
    return WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
}

void ListView::created() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&classes);
    ListView_SetExtendedListViewStyle(handle(), LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    keyHook_.emplace(handle(), [this](UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_KEYDOWN && wparam == VK_DELETE) {
            raise(OnDeleteKey, *this);
            return LRESULT{0};
        }
        return keyHook_->callNext(message, wparam, lparam);
    });
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = columns_[i].alignRight ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = columns_[i].width;
        column.pszText = const_cast<wchar_t*>(columns_[i].caption.c_str());
        ::SendMessageW(handle(), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void ListView::arrange() {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        ListView_SetColumnWidth(handle(), static_cast<int>(i),
                                picture::scaleToDpi(columns_[i].width, host().dpi()));
}

void ListView::setRows(const std::vector<std::vector<std::wstring>>& rows) {
    ::SendMessageW(handle(), WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(handle());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size() && c < columns_.size(); ++c) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(r);
            item.iSubItem = static_cast<int>(c);
            item.pszText = const_cast<wchar_t*>(rows[r][c].c_str());
            ::SendMessageW(handle(), c == 0 ? LVM_INSERTITEMW : LVM_SETITEMW, 0,
                           reinterpret_cast<LPARAM>(&item));
        }
    }
    ::SendMessageW(handle(), WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(handle(), nullptr, TRUE);
}

int ListView::rowCount() const { return ListView_GetItemCount(handle()); }

std::wstring ListView::cell(int row, int column) const {
    wchar_t text[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    ::SendMessageW(handle(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
    return text;
}

std::optional<int> ListView::selected() const {
    const int row = ListView_GetNextItem(handle(), -1, LVNI_SELECTED);
    if (row < 0) return std::nullopt;
    return row;
}

void ListView::select(int row) {
    ListView_SetItemState(handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row < 0 || row >= rowCount()) return;
    ListView_SetItemState(handle(), row, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(handle(), row, FALSE);
}

}  // namespace ui
