// A picture rendered for one view: the part of it that the view shows, at the scale it
// was decoded at. Any thread can render one; the picture control puts it on screen.
#pragma once

#include "common/result.h"
#include "picture/decode_plan.h"
#include "ui/dib.h"
#include "ui/picture.h"

namespace ui {

struct PictureFrame {
    Dib image;                 // premultiplied; empty: no picture
    picture::Size whole;       // the picture's own size
    picture::DecodePlan plan;  // what `image` holds
    bool scalable = false;

    // Whether the frame still holds what `view` shows of its picture.
    bool serves(picture::PictureView view) const {
        return picture::planDecode(whole, view, scalable) == plan;
    }
};

// Renders what `view` shows of `picture`, into `reuse` when that bitmap has the size
// needed, into a new one otherwise. Refused when there is no memory for the bitmap or
// decoding fails.
glimmer::Result<PictureFrame> renderFrame(const Picture& picture, picture::PictureView view,
                                          Dib reuse);

}  // namespace ui
