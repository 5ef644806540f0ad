// A list of rows in columns with a header (the common controls' report view): one row
// selected at a time, selection kept visible when the list loses the focus, Del raising
// its own event. Column widths are designed at 96 dpi and follow the form's DPI. Rows may
// carry an image before their first column, such as a picture's thumbnail.
#pragma once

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
};

class ListView : public Control {
  public:
    explicit ListView(std::vector<ListColumn> columns) : columns_(std::move(columns)) {}

    // Replaces every row; each holds one text per column.
    void setRows(const std::vector<std::vector<std::wstring>>& rows);
    int rowCount() const;
    std::wstring cell(int row, int column) const;
    std::optional<int> selected() const;
    // Selects and shows `row`, or selects nothing for a row outside the list.
    void select(int row);

    // Gives every row room for an image of `size` pixels, blank until setImage; rows
    // set again by setRows are blank again.
    void showImages(picture::Size size);
    // `image` centred in the row's image, or cut to it where larger.
    void setImage(int row, const Dib& image);
    bool hasImage(int row) const;

    // Del pressed in the list.
    Event OnDeleteKey;

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override;
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void created() override;
    void arrange() override;

  private:
    std::vector<ListColumn> columns_;
    std::optional<WindowSubclass> keyHook_;
    OwnedImageList images_;  // the list view is told to leave it to us
    picture::Size imageSize_;
};

}  // namespace ui
