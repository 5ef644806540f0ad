// A text label: takes no focus, may wrap its words, may size itself to its text, and
// raises its click event when clicked (credit links). A label on one line grows to show
// its whole text.
#pragma once

#include "ui/control.h"

namespace ui {

class Label : public Control {
  public:
    Label() = default;
    void notify(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"STATIC"; }
    DWORD style() const override {
        return SS_NOTIFY | (props().wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
    }
    void arrange() override;
};

}  // namespace ui
