// A picture rendered for one view: the part of it that the view shows, at exactly the
// size it is shown, so that painting it is a plain copy. Any thread can render one; the
// picture control puts it on screen.
#pragma once

#include "common/result.h"
#include "picture/decode_plan.h"
#include "ui/dib.h"
#include "ui/picture.h"

namespace ui {

struct PictureFrame {
    Dib image;                 // premultiplied, of `placed`'s size; empty: no picture
    picture::Size whole;       // the picture's own size
    picture::DecodePlan plan;  // what was decoded for `image`
    picture::Rect placed;      // where `image` lands in the view
    bool scalable = false;

    // Whether the frame still holds what `view` shows of its picture.
    bool serves(picture::PictureView view) const;
};

// Where the part that `plan` decodes lands when a picture of size `whole` is shown in
// `view`.
picture::Rect placedPart(picture::Size whole, picture::PictureView view,
                         const picture::DecodePlan& plan);

// Renders `plan` of `picture` into a frame of `placed`'s size, into `reuse` when that
// bitmap has the size, into a new one otherwise. A plan whose output has another size is
// decoded into `scratch` (kept from call to call, made anew at each new size) and scaled
// from there by area averaging. Refused when there is no memory for a bitmap or decoding
// fails.
glimmer::Result<PictureFrame> renderPlanned(const Picture& picture, const picture::DecodePlan& plan,
                                            picture::Rect placed, Dib reuse, Dib& scratch);

// Renders what `view` shows of `picture`, decoded as `picture::planDecode` plans it.
glimmer::Result<PictureFrame> renderFrame(const Picture& picture, picture::PictureView view,
                                          Dib reuse, Dib& scratch);

}  // namespace ui
