#include "ui/list_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "picture/dpi_scaling.h"
#include "ui/dpi.h"

namespace ui {

const wchar_t* ListView::windowClass() const { return WC_LISTVIEWW; }

DWORD ListView::style() const {
    return WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
}

void ListView::created() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&classes);
    ListView_SetExtendedListViewStyle(handle(), LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    hook_.emplace(handle(), [this](UINT message, WPARAM wparam, LPARAM lparam) {
        return listMessage(message, wparam, lparam);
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

// The room is reckoned with a scroll bar whether or not one shows, so that the columns
// stay put as rows come and go.
void ListView::arrange() {
    const int dpi = host().dpi();
    RECT client{};
    ::GetClientRect(handle(), &client);
    int room = client.right - systemMetricForDpi(SM_CXVSCROLL, dpi);
    for (const ListColumn& column : columns_)
        if (!column.fills) room -= picture::scaleToDpi(column.width, dpi);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const int designed = picture::scaleToDpi(columns_[i].width, dpi);
        ListView_SetColumnWidth(handle(), static_cast<int>(i),
                                columns_[i].fills ? std::max(designed, room) : designed);
    }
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

std::vector<std::size_t> ListView::selection() const {
    std::vector<std::size_t> rows;
    for (int row = ListView_GetNextItem(handle(), -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(handle(), row, LVNI_SELECTED))
        rows.push_back(static_cast<std::size_t>(row));
    return rows;
}

void ListView::select(const std::vector<std::size_t>& rows) {
    ListView_SetItemState(handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    bool first = true;
    for (std::size_t row : rows) {
        if (row >= static_cast<std::size_t>(rowCount())) continue;
        const int item = static_cast<int>(row);
        const UINT state = first ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED;
        ListView_SetItemState(handle(), item, state, state);
        if (first) ListView_EnsureVisible(handle(), item, FALSE);
        first = false;
    }
}

// The list reports the start of a drag; the rest of it comes to the list itself, which
// holds the mouse until the button is let go.
LRESULT ListView::notified(const NMHDR& header) {
    if (header.code == LVN_BEGINDRAG && OnRowsDropped) {
        dragging_ = true;
        ::SetCapture(handle());
    }
    return 0;
}

LRESULT ListView::listMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_KEYDOWN:
            if (wparam == VK_DELETE) {
                raise(OnDeleteKey, *this);
                return 0;
            }
            if (wparam == VK_ESCAPE && dragging_) {
                endDrag();
                return 0;
            }
            break;
        case WM_MOUSEMOVE:
            if (dragging_) {
                showInsertMark(dropTargetAt({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}));
                return 0;
            }
            break;
        case WM_LBUTTONUP:
            if (dragging_) {
                const DropTarget target = dropTargetAt({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
                endDrag();
                if (OnRowsDropped) OnRowsDropped(*this, target);
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            if (dragging_) endDrag();  // the drag was taken away
            break;
    }
    return hook_->callNext(message, wparam, lparam);
}

ListView::DropTarget ListView::dropTargetAt(POINT point) const {
    // At the rows' left edge: a row ends at its last column, the pointer may be beyond.
    LVHITTESTINFO hit{};
    hit.pt = {2, point.y};
    const int row = ListView_HitTest(handle(), &hit);
    if (row < 0) return {.row = point.y < 0 ? std::optional<std::size_t>(0) : std::nullopt};
    RECT bounds{};
    ListView_GetItemRect(handle(), row, &bounds, LVIR_BOUNDS);
    return {static_cast<std::size_t>(row), point.y >= (bounds.top + bounds.bottom) / 2};
}

void ListView::showInsertMark(const DropTarget& target) {
    LVINSERTMARK mark{sizeof(mark)};
    mark.iItem = target.row ? static_cast<int>(*target.row) : rowCount() - 1;
    mark.dwFlags = target.row && !target.lowerHalf ? 0 : LVIM_AFTER;
    ListView_SetInsertMark(handle(), &mark);
}

void ListView::endDrag() {
    dragging_ = false;
    LVINSERTMARK none{sizeof(none)};
    none.iItem = -1;
    ListView_SetInsertMark(handle(), &none);
    if (::GetCapture() == handle()) ::ReleaseCapture();
}

void ListView::showImages(picture::Size size) {
    OwnedImageList images(ImageList_Create(size.width, size.height, ILC_COLOR32, 16, 16));
    ListView_SetImageList(handle(), images.get(), LVSIL_SMALL);
    images_ = std::move(images);  // the earlier list goes once the list view has let go of it
    imageSize_ = size;
    for (int row = 0; row < rowCount(); ++row) {
        LVITEMW item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        item.iImage = I_IMAGENONE;
        ListView_SetItem(handle(), &item);
    }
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
