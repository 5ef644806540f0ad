// A spin edit for whole numbers: an edit box with up and down buttons inside its right
// edge. Its value stays between MinValue and MaxValue: a value set outside that range is
// shown clamped, an entry that is not a whole number reads as MinValue, and leaving the
// field shows the value as read.
#pragma once

#include <optional>
#include <string_view>

#include "ui/control.h"
#include "ui/window_subclass.h"

namespace ui {

// The whole number written in `text` (blanks around it allowed), or nothing.
std::optional<int> parseWholeNumber(std::wstring_view text);

class SpinEdit : public Control {
  public:
    SpinEdit(int minValue, int maxValue) : MinValue(minValue), MaxValue(maxValue) {}

    const int MinValue;
    const int MaxValue;

    int value() const;
    void setValue(int value);
    // One step up (+1) or down (-1) from the value read, as the buttons and arrow keys do.
    void step(int direction);
    void notify(WORD code) override;

    // After each change of the text, typed or set.
    Event OnChange;

  protected:
    const wchar_t* windowClass() const override { return L"EDIT"; }
    DWORD style() const override { return WS_TABSTOP | ES_AUTOHSCROLL | WS_CLIPCHILDREN; }
    DWORD extendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void created() override;
    void arrange() override;

  private:
    LRESULT editMessage(UINT message, WPARAM wparam, LPARAM lparam);

    HWND buttons_ = nullptr;  // a child of the edit box, destroyed with it
    std::optional<WindowSubclass> editHook_;
};

}  // namespace ui
