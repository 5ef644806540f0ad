/*
 * Makes a GDI font from a style at a given DPI, and scales a style's height.
 */
#include "ui/font.h"

#include "picture/dpi_scaling.h"

namespace ui {

OwnedFont createFontFrom(const FontStyle& style, int dpi) {
    return OwnedFont(::CreateFontW(
        picture::scaleToDpi(style.height, dpi), 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE,
        style.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, style.name.c_str()));
}

FontStyle scaledFont(FontStyle font, int multiplier, int divisor) {
    const int height = ::MulDiv(font.height, multiplier, divisor);
    // Keeps the sign, which tells character height from cell height: -1 scaled by 1/3 rounds to 0
    // and becomes -1.
    font.height = height != 0 ? height : (font.height < 0 ? -1 : 1);
    return font;
}

}  // namespace ui
