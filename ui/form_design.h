// A form's description: its window as designed at 96 dpi, before and while it exists.
#pragma once

#include <windows.h>

#include <string>

#include "ui/color.h"
#include "ui/control.h"
#include "ui/font.h"

namespace ui {

enum class BorderStyle { None, Single, Dialog, Sizeable };
enum class FormPosition { Designed, ScreenCenter };
enum class WindowState { Normal, Minimized, Maximized };

struct BorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = true;
};

struct FormDesign {
    std::string name;
    std::wstring caption;
    Place place;  // left and top are used when placed as designed
    int clientWidth = 0;
    int clientHeight = 0;
    BorderStyle border = BorderStyle::Sizeable;
    BorderIcons icons;
    FormPosition position = FormPosition::Designed;
    WindowState state = WindowState::Normal;
    // A sizeable window that the user cannot make smaller than designed.
    bool designedIsMinimum = false;
    bool stayOnTop = false;
    COLORREF color = kButtonFace;
    FontStyle font;
};

}  // namespace ui
