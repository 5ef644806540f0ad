// What one screen of the show presents: the background laid out within the screen's
// rectangle as on a screen of its own, and the picture over it, both beneath the parent's
// other children. The saver has one for each monitor; Studio's preview has one.
#pragma once

#include <windows.h>

#include "picture/rect.h"
#include "ui/background.h"
#include "ui/image_control.h"

namespace ui {

struct ShowScreen {
    ShowScreen(HWND parent, const RECT& area);
    ShowScreen(const ShowScreen&) = delete;
    ShowScreen& operator=(const ShowScreen&) = delete;

    // Both layers at once, so the picture always lies exactly over its background.
    void place(const RECT& area);
    // Both laid out for a screen of `screen`'s size and shown scaled into the area, as a
    // smaller view of that screen; none: for the area's own size.
    void layOutFor(picture::Size screen);

    Background Bg;
    ImageControl Picture;
};

}  // namespace ui
