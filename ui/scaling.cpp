// Scaling a form with its controls by a ratio: positions, sizes and fonts.
#include "ui/control.h"
#include "ui/form.h"

namespace ui {
namespace {

int Scaled(int value, int multiplier, int divisor) { return ::MulDiv(value, multiplier, divisor); }

// A font that would scale to height 0 would come back at the system's default size.
FontStyle scaledFont(FontStyle font, int multiplier, int divisor) {
    const int height = Scaled(font.height, multiplier, divisor);
    font.height = height != 0 ? height : (font.height < 0 ? -1 : 1);
    return font;
}

}  // namespace

void Control::scaleDesign(int multiplier, int divisor) {
    place_ = {Scaled(place_.left, multiplier, divisor), Scaled(place_.top, multiplier, divisor),
              Scaled(place_.width, multiplier, divisor),
              Scaled(place_.height, multiplier, divisor)};
    if (props_.font) props_.font = scaledFont(*props_.font, multiplier, divisor);
}

void Form::scaleBy(int multiplier, int divisor) {
    design_.font = scaledFont(design_.font, multiplier, divisor);
    for (Control* control : controls_) control->scaleDesign(multiplier, divisor);
    applyDpi(dpi_);
}

}  // namespace ui
