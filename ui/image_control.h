// The picture control: a child window that shows one picture over whatever lies
// behind it, placed as its mode says (centred at its own size, stretched over the whole
// control, fitted whole). It always centres: the saver never turns that off.
#pragma once

#include <windows.h>

#include <functional>

#include "common/result.h"
#include "ui/background.h"
#include "ui/painted_window.h"
#include "ui/picture.h"
#include "ui/picture_frame.h"

namespace ui {

// What the control draws from: the current picture's frame over the backdrop.
struct ImageState {
    PictureFrame frame;  // empty before the first picture
    bool stretch = false;
    bool keepProportions = false;
    picture::Size layout;  // the screen the show is laid out for; none: the control's own
    const Background* backdrop = nullptr;  // black where there is none
};

// Draws into `dc`, a surface of `client` size, the backdrop where an opaque picture does
// not cover it and then the picture: one copy of each, at the size it was composed at.
void paintImage(HDC dc, picture::Size client, const ImageState& state, HWND self);

class ImageControl final : private PaintedWindow<ImageControl> {
    friend class BaseWindow<ImageControl>;
    friend class PaintedWindow<ImageControl>;

  public:
    ImageControl(HWND parent, const RECT& rect);
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;
    ~ImageControl() = default;

    HWND window() const { return handle(); }

    // Where the current picture comes from; asked again when the control's size or
    // mode changes so much that the bitmap no longer holds what is shown. It holds
    // no picture data, only the way to it.
    using PictureSource = std::function<glimmer::Result<Picture>()>;

    // Called instead of rendering here when the view changes so much that the frame no
    // longer holds what is shown, where frames are rendered off the window's thread: the
    // one rendering them brings a frame for the new view. Until then the old one shows.
    std::function<void()> OnViewChanged;

    // Renders what the control shows of the source's picture into its bitmap, which is
    // reused while the size stays and made anew at each new size, then repaints. A
    // failure leaves no picture shown and goes back to the caller.
    glimmer::Status setPicture(PictureSource source);
    // Shows a frame rendered elsewhere for this control's view, and hands back the bitmap
    // it let go, for the next frame to reuse. A frame made for another view is rendered
    // again from the source; when that fails, nothing is shown until the next picture.
    Dib showFrame(PictureFrame frame, PictureSource source);
    // Shows no picture, only the backdrop, until the next one.
    void clear();
    // What the control shows a picture in: its client area, its mode and its layout.
    picture::PictureView view() const;
    // Lays the picture out for a screen of `layout`'s size and shows that screen scaled
    // into the control, as a preview of it; none: for the control's own size.
    void setLayout(picture::Size layout);
    void setStretch(bool stretch);
    bool stretch() const { return state_.stretch; }
    void setKeepProportions(bool keepProportions);
    bool keepProportions() const { return state_.keepProportions; }
    // The background that shows through transparent and uncovered parts, usually the
    // control beneath; it outlives this control.
    void setBackdrop(const Background* backdrop);

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    glimmer::Status render(const glimmer::Result<Picture>& picture);
    // A change of view that the bitmap cannot serve brings the picture in anew. No caller
    // waits for it: a failure is only written to the debug output.
    void followView();
    void paint(HDC dc, picture::Size client) const;
    void invalidate() const;

    ImageState state_;
    PictureSource source_;
    Dib scratch_;  // what pictures are decoded into before they are scaled
};

}  // namespace ui
