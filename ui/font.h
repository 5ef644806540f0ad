// A font as forms and controls declare it, and the GDI font made from it.
#pragma once

#include <windows.h>

#include <string>

#include "ui/color.h"
#include "ui/handles.h"

namespace ui {

struct FontStyle {
    std::wstring name = L"Tahoma";
    int height = -11;  // pixels at 96 dpi; negative for the character height (8 points)
    bool bold = false;
    bool underline = false;
    COLORREF color = kWindowText;
};

// The font at `dpi`: its designed height scaled like every other designed length.
OwnedFont createFontFrom(const FontStyle& style, int dpi);

// The style with its height scaled by multiplier/divisor; never to height 0, which
// would come back at the system's default size.
FontStyle scaledFont(FontStyle font, int multiplier, int divisor);

}  // namespace ui
