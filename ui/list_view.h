// A list of rows in columns with a header (the common controls' report view): any rows
// selected (Shift and Ctrl as everywhere), selection kept visible when the list loses the
// focus, Del raising its own event, selected rows dragged within the list raising another
// where they are dropped. Column widths are designed at 96 dpi and follow the form's DPI;
// one column may take the room that is left.
// Rows may carry an image before their first column, such as a picture's thumbnail.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "picture/rect.h"
#include "ui/control.h"
#include "ui/dib.h"
#include "ui/handles.h"
#include "ui/window_subclass.h"

namespace ui {

struct ListColumn {
    std::wstring caption;
    int width = 0;  // at 96 dpi
    bool alignRight = false;
    // Takes the room the other columns leave beside a vertical scroll bar, at least its
    // width, so that a wider list gives it all to this column.
    bool fills = false;
};

class ListView : public Control {
  public:
    explicit ListView(std::vector<ListColumn> columns) : columns_(std::move(columns)) {}

    // Replaces every row; each holds one text per column.
    void setRows(const std::vector<std::vector<std::wstring>>& rows);
    int rowCount() const;
    std::wstring cell(int row, int column) const;
    // The selected rows, top to bottom.
    std::vector<std::size_t> selection() const;
    // Selects `rows` (those in the list) alone and shows the first.
    void select(const std::vector<std::size_t>& rows);

    // Gives every row room for an image of `size` pixels, blank until setImage; rows
    // set again by setRows, and every row when the size is given again (at another
    // DPI), are blank again.
    void showImages(picture::Size size);
    // `image` centred in the row's image, or cut to it where larger.
    void setImage(int row, const Dib& image);
    bool hasImage(int row) const;

    // Del pressed in the list.
    Event OnDeleteKey;
    // Where a drag of the selected rows ended: over `row` (none below the last one) and
    // in its lower half or not. The rows stay where they are; moving them is the owner's.
    struct DropTarget {
        std::optional<std::size_t> row;
        bool lowerHalf = false;
    };
    std::function<void(Component& sender, const DropTarget& target)> OnRowsDropped;

    // Used by the form.
    LRESULT notified(const NMHDR& header) override;

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override;
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void created() override;
    void arrange() override;

  private:
    LRESULT listMessage(UINT message, WPARAM wparam, LPARAM lparam);
    DropTarget dropTargetAt(POINT point) const;
    void showInsertMark(const DropTarget& target);
    void endDrag();

    std::vector<ListColumn> columns_;
    std::optional<WindowSubclass> hook_;
    bool dragging_ = false;
    OwnedImageList images_;  // the list view is told to leave it to us
    picture::Size imageSize_;
};

}  // namespace ui
