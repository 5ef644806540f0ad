#include "ui/picture_frame.h"

#include <utility>

#include "picture/area_scale.h"
#include "picture/picture_view.h"

namespace ui {
namespace {

// `bitmap` itself when it has `size`, else a new bitmap; the old one is let go first.
glimmer::Status fit(Dib& bitmap, picture::Size size) {
    if (bitmap.size() == size) return {};
    bitmap = Dib();
    bitmap = Dib(size.width, size.height);
    if (!bitmap)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture's bitmap",
                                  "out of memory");
    return {};
}

}  // namespace

bool PictureFrame::serves(picture::PictureView view) const {
    const picture::DecodePlan wanted = picture::planDecode(whole, view, scalable);
    return wanted == plan && placedPart(whole, view, wanted) == placed;
}

picture::Rect placedPart(picture::Size whole, picture::PictureView view,
                         const picture::DecodePlan& plan) {
    return picture::placeInView(whole, view, plan.part);
}

glimmer::Result<PictureFrame> renderPlanned(const Picture& picture, const picture::DecodePlan& plan,
                                            picture::Rect placed, Dib reuse, Dib& scratch) {
    PictureFrame frame{std::move(reuse), picture.size(), plan, placed, picture.scalable()};
    const picture::Size size{placed.width(), placed.height()};
    if (size.width <= 0 || size.height <= 0) {
        frame.image = Dib();  // shown nowhere: nothing to render
        return frame;
    }
    if (glimmer::Status fitted = fit(frame.image, size); !fitted) return fitted.error();
    if (plan.output == size) {
        if (glimmer::Status rendered = picture.renderPart(plan, frame.image); !rendered)
            return rendered.error();
        return frame;
    }
    if (glimmer::Status fitted = fit(scratch, plan.output); !fitted) return fitted.error();
    if (glimmer::Status rendered = picture.renderPart(plan, scratch); !rendered)
        return rendered.error();
    picture::scaleByArea(pixelRows(std::as_const(scratch)), pixelRows(frame.image));
    frame.image.setOpaque(scratch.opaque());
    return frame;
}

glimmer::Result<PictureFrame> renderFrame(const Picture& picture, picture::PictureView view,
                                          Dib reuse, Dib& scratch) {
    const picture::DecodePlan plan = picture::planDecode(picture.size(), view, picture.scalable());
    return renderPlanned(picture, plan, placedPart(picture.size(), view, plan), std::move(reuse),
                         scratch);
}

}  // namespace ui
