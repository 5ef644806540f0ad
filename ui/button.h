// A push button; the form's default button answers Enter, its cancel button Esc.
#pragma once

#include "ui/control.h"

namespace ui {

class Button : public Control {
  public:
    Button() = default;
    // Raises the click event, then ends a modal form with the button's modal result.
    void click() override;
    void notify(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override;
};

}  // namespace ui
