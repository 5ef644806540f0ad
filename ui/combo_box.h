// A drop-down list of fixed choices: one of them is selected, none typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ComboBox : public Control {
  public:
    explicit ComboBox(std::vector<std::wstring> items) : items_(std::move(items)) {}

    std::optional<int> selected() const;
    void select(int index);
    void notify(WORD code) override;

    // After the user chose another item.
    Event OnChange;

  protected:
    const wchar_t* windowClass() const override { return L"COMBOBOX"; }
    DWORD style() const override { return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST; }
    void created() override;
    void arrange() override;

  private:
    std::vector<std::wstring> items_;
};

}  // namespace ui
