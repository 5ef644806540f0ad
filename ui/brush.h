// The brush a colour is painted with: a solid brush of our own for a plain RGB colour,
// or the system's brush for a system colour, which is the system's to keep.
#pragma once

#include <windows.h>

#include <variant>

#include "ui/handles.h"

namespace ui {

class Brush {
  public:
    explicit Brush(COLORREF color);

    HBRUSH get() const;

  private:
    std::variant<OwnedBrush, HBRUSH> brush_;
};

}  // namespace ui
