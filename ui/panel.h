// A plain area that holds controls, with an optional single border.
#pragma once

#include "ui/container.h"
#include "ui/control.h"

namespace ui {

class Panel : public Control {
  public:
    Panel() = default;

  protected:
    const wchar_t* windowClass() const override { return L"STATIC"; }
    DWORD style() const override {
        return SS_CENTER | SS_CENTERIMAGE | (props().border ? WS_BORDER : 0);
    }
    DWORD extendedStyle() const override { return WS_EX_CONTROLPARENT; }
    void created() override { forwarding_.start(handle()); }

  private:
    NotificationForwarding forwarding_;
};

}  // namespace ui
