// The picture control: a child window that shows one picture over whatever lies
// behind it, centred at its own size or stretched over the whole control. It always
// centres: the saver never turns that off.
#pragma once

#include <windows.h>

#include "ui/dib.h"
#include "ui/painted_window.h"
#include "ui/picture.h"

namespace ui {

// What the control draws from.
struct ImageState {
    Dib image;  // the current picture, premultiplied; empty before the first picture
    bool stretch = false;
    HWND backdrop = nullptr;  // painted first, through WM_PRINTCLIENT
};

// Draws the backdrop and then the picture into `dc`, a surface of `client` size.
void paintImage(HDC dc, Size client, const ImageState& state, HWND self);

class ImageControl final : private PaintedWindow<ImageControl> {
    friend class BaseWindow<ImageControl>;
    friend class PaintedWindow<ImageControl>;

  public:
    ImageControl(HWND parent, const RECT& rect);
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;
    ~ImageControl() = default;

    HWND window() const { return handle(); }

    // Renders `picture` into the control's bitmap, which is reused while the size stays
    // and made anew at each new size, then repaints.
    void setPicture(const Picture& picture);
    void setStretch(bool stretch);
    bool stretch() const { return state_.stretch; }
    // The window whose painting shows through transparent and uncovered parts, usually
    // the background control beneath.
    void setBackdrop(HWND backdrop);

  private:
    void paint(HDC dc, Size client) const;
    void invalidate() const;

    ImageState state_;
};

}  // namespace ui
