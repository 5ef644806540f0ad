/*
 * Produces the frame for one view: plans which part to decode and at what scale, makes sure the
 * bitmap matches the plan's output size, then has the picture render into it.
 */
#include "ui/picture_frame.h"

#include <utility>

namespace ui {

glimmer::Result<PictureFrame> renderFrame(const Picture& picture, picture::PictureView view,
                                          Dib reuse) {
    PictureFrame frame{std::move(reuse), picture.size(),
                       picture::planDecode(picture.size(), view, picture.scalable()),
                       picture.scalable()};
    // A reused bitmap of the right size is kept as it is, old pixels included, and renderPart
    // overwrites them.
    if (frame.plan.output != frame.image.size()) {
        frame.image = Dib();  // let the old bitmap go before asking for the new one
        frame.image = Dib(frame.plan.output.width, frame.plan.output.height);
        if (!frame.image)
            return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt,
                                      "picture's bitmap", "out of memory");
    }
    if (glimmer::Status rendered = picture.renderPart(frame.plan, frame.image); !rendered)
        return rendered.error();
    return frame;
}

}  // namespace ui
