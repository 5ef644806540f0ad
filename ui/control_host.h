// What a control needs of the window it sits on: the DPI and the font it is laid out
// with, the text colour it takes when it has no font of its own, how much its client
// area has grown beyond the design, the modal result a button ends a modal form with,
// and to be forgotten when it goes first.
#pragma once

#include <windows.h>

#include "picture/rect.h"
#include "ui/font.h"

namespace ui {

class Control;

class ControlHost {
  public:
    virtual int dpi() const = 0;
    virtual HFONT fontHandle() const = 0;
    virtual const FontStyle& font() const = 0;
    // Pixels of client area beyond the designed size at the host's DPI, never negative.
    virtual picture::Size growth() const = 0;
    virtual void setModalResult(int result) = 0;
    virtual void forget(Control& control) = 0;

  protected:
    ~ControlHost() = default;
};

}  // namespace ui
