#include "ui/picture_frame.h"

#include <utility>

namespace ui {

PictureFrame renderFrame(const Picture& picture, picture::PictureView view, Dib reuse) {
    PictureFrame frame{std::move(reuse), picture.size(),
                       picture::planDecode(picture.size(), view, picture.scalable()),
                       picture.scalable()};
    if (frame.plan.output != frame.image.size()) {
        frame.image = Dib();  // let the old bitmap go before asking for the new one
        frame.image = Dib(frame.plan.output.width, frame.plan.output.height);
        if (!frame.image) throw picture::PictureError("out of memory for the picture's bitmap");
    }
    picture.renderPart(frame.plan, frame.image);
    return frame;
}

}  // namespace ui
