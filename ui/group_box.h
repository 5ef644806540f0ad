// A framed, captioned box that holds controls; Tab moves into it.
#pragma once

#include "ui/container.h"
#include "ui/control.h"

namespace ui {

class GroupBox : public Control {
  public:
    GroupBox() = default;

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override { return BS_GROUPBOX; }
    DWORD extendedStyle() const override { return WS_EX_CONTROLPARENT; }
    void created() override { forwarding_.start(handle()); }

  private:
    NotificationForwarding forwarding_;
};

}  // namespace ui
