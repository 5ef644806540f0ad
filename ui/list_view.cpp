#include "ui/list_view.h"

#include <commctrl.h>

#include <algorithm>

#include "picture/dpi_scaling.h"

namespace ui {

const wchar_t* ListView::windowClass() const { return WC_LISTVIEWW; }

DWORD ListView::style() const {
    return WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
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
    if (images_) ImageList_RemoveAll(images_.get());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size() && c < columns_.size(); ++c) {
            LVITEMW item{};
            item.mask = LVIF_TEXT | (c == 0 ? LVIF_IMAGE : 0);
            item.iImage = I_IMAGENONE;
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

void ListView::showImages(picture::Size size) {
    images_.reset(ImageList_Create(size.width, size.height, ILC_COLOR32, 16, 16));
    imageSize_ = size;
    ListView_SetImageList(handle(), images_.get(), LVSIL_SMALL);
}

void ListView::setImage(int row, const Dib& image) {
    if (!images_ || row < 0 || row >= rowCount()) return;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), imageSize_.width, -imageSize_.height, 1, 32, BI_RGB};
    void* bits = nullptr;
    // A bitmap of its own: the image list cannot copy one that a DC holds, as a Dib's is.
    OwnedBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return;
    auto* target = static_cast<std::uint32_t*>(bits);
    std::fill_n(target, static_cast<std::size_t>(imageSize_.width) * imageSize_.height, 0u);
    const picture::Size from = image.size();
    const int left = std::max(0, (imageSize_.width - from.width) / 2);
    const int top = std::max(0, (imageSize_.height - from.height) / 2);
    // Opaque pixels may carry no alpha; the image list draws by it.
    const std::uint32_t alpha = image.opaque() ? 0xFF000000u : 0u;
    for (int y = 0; y < std::min(from.height, imageSize_.height); ++y)
        for (int x = 0; x < std::min(from.width, imageSize_.width); ++x)
            target[static_cast<std::size_t>(top + y) * imageSize_.width + left + x] =
                image.row(y)[x] | alpha;
    const int index = ImageList_Add(images_.get(), bitmap.get(), nullptr);
    if (index < 0) return;
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iImage = index;
    ListView_SetItem(handle(), &item);
}

bool ListView::hasImage(int row) const {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    return ListView_GetItem(handle(), &item) && item.iImage >= 0;
}

}  // namespace ui
