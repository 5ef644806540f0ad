// A single-line edit box.
#pragma once

#include "ui/control.h"

namespace ui {

// Gives Control the system's EDIT class with a tab stop, sideways scrolling as text is typed, and
// a sunken edge.
class EditBox : public Control {
  public:
    EditBox() = default;

  protected:
    const wchar_t* windowClass() const override { return L"EDIT"; }
    DWORD style() const override { return WS_TABSTOP | ES_AUTOHSCROLL; }
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

}  // namespace ui
