// What a window of the saver shows, read the way it paints itself.
#pragma once

#include <windows.h>

#include "saver/ss_window.h"
#include "tests/win/saver_window/saver_run.h"

namespace fixtures {

// The colour at the centre of the picture control.
inline COLORREF centreOf(const saver::TSSWindow& window) {
    const picture::Size size = ui::clientSize(fixtures::screenOf(window).Picture.window());
    return pixelOf(fixtures::screenOf(window).Picture.window(), size.width / 2, size.height / 2);
}

}  // namespace fixtures
