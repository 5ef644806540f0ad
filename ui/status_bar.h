// The strip of status text along a window's bottom edge, placed by the form's table like
// any control (it does not move itself), with a size grip where the form is sizeable.
#pragma once

#include "ui/control.h"

namespace ui {

class StatusBar : public Control {
  public:
    explicit StatusBar(bool sizeGrip) : sizeGrip_(sizeGrip) {}

  protected:
    const wchar_t* windowClass() const override;
    DWORD style() const override;
    void created() override;

  private:
    bool sizeGrip_;
};

}  // namespace ui
