// A single-line edit box, and the multi-line memo box.
#pragma once

#include "ui/control.h"

namespace ui {

class EditBox : public Control {
  public:
    EditBox() = default;
    void notify(WORD code) override {
        if (code == EN_CHANGE) raise(OnChange, *this);
    }

    // After each change of the text, typed or set.
    Event OnChange;

  protected:
    const wchar_t* windowClass() const override { return L"EDIT"; }
    DWORD style() const override { return WS_TABSTOP | ES_AUTOHSCROLL; }
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
};

// Lines broken by Enter, CR LF between them; a scroll bar once they pass its height.
class MemoBox : public EditBox {
  public:
    MemoBox() = default;

  protected:
    DWORD style() const override {
        return WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    }
};

}  // namespace ui
