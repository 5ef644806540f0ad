// Colours as forms and controls declare them: a plain RGB value, or one of the
// system's colours (marked by the high bit, with the system colour index below it).
#pragma once

#include <windows.h>

namespace ui {

constexpr COLORREF systemColor(int index) { return 0x80000000u | static_cast<COLORREF>(index); }
constexpr bool isSystemColor(COLORREF color) { return (color & 0x80000000u) != 0; }
constexpr int systemColorIndex(COLORREF color) { return static_cast<int>(color & 0xFF); }

inline constexpr COLORREF kButtonFace = systemColor(COLOR_BTNFACE);
inline constexpr COLORREF kWindowText = systemColor(COLOR_WINDOWTEXT);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);

// The RGB value to draw with.
inline COLORREF resolveColor(COLORREF color) {
    return isSystemColor(color) ? ::GetSysColor(systemColorIndex(color)) : color;
}

}  // namespace ui
