// A push button that shows a colour instead of a caption: the form opens the colour
// dialog from its click event and sets the colour chosen.
#pragma once

#include <optional>

#include "ui/button.h"
#include "ui/window_subclass.h"

namespace ui {

class ColorSwatch : public Button {
  public:
    ColorSwatch() = default;
    COLORREF color() const { return color_; }
    void setColor(COLORREF color);

  protected:
    void created() override;

  private:
    void paintColor() const;

    COLORREF color_ = 0;
    std::optional<WindowSubclass> paintHook_;
};

}  // namespace ui
