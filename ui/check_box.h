// A check box that toggles itself when clicked; it grows to show its whole caption.
#pragma once

#include "ui/control.h"

namespace ui {

class CheckBox : public Control {
  public:
    CheckBox() = default;
    bool checked() const;
    void setChecked(bool checked);
    void notify(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override { return WS_TABSTOP | BS_AUTOCHECKBOX; }
    void created() override { setChecked(props().checked); }
    void arrange() override;
};

}  // namespace ui
