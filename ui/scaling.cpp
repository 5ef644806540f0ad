// Scaling a form with its controls by a ratio: positions, sizes and fonts.
#include "ui/control.h"
#include "ui/form.h"

namespace ui {
namespace {

int Scaled(int value, int multiplier, int divisor) { return ::MulDiv(value, multiplier, divisor); }

// A font that would scale to height 0 would come back at the system's default size.
FontSpec ScaledFont(FontSpec font, int multiplier, int divisor) {
    const int height = Scaled(font.height, multiplier, divisor);
    font.height = height != 0 ? height : (font.height < 0 ? -1 : 1);
    return font;
}

void UseFont(HWND window, HFONT font) {
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

void Control::scaleBy(int multiplier, int divisor) {
    const RECT place = bounds();
    setBounds(Scaled(place.left, multiplier, divisor), Scaled(place.top, multiplier, divisor),
              Scaled(place.right - place.left, multiplier, divisor),
              Scaled(place.bottom - place.top, multiplier, divisor));
    if (!props_.font) return;
    props_.font = ScaledFont(*props_.font, multiplier, divisor);
    OwnedFont font = CreateFontFrom(*props_.font);
    UseFont(handle(), font.get());
    ownFont_ = std::move(font);
}

void Form::scaleBy(int multiplier, int divisor) {
    spec_.font = ScaledFont(spec_.font, multiplier, divisor);
    OwnedFont font = CreateFontFrom(spec_.font);
    for (Control* control : controls_) {
        if (!control->props().font) UseFont(control->handle(), font.get());
        control->scaleBy(multiplier, divisor);
    }
    font_ = std::move(font);
}

}  // namespace ui
