/*
 * Sizes thumbnails and plans their decoding through one view that keeps proportions without
 * stretching, so both follow the same placement rules.
 */
#include "picture/thumbnail_plan.h"

#include <cstdlib>

#include "picture/dpi_scaling.h"
#include "picture/placement.h"

namespace picture {
namespace {

PictureView thumbnailView(Size box) { return {.box = box, .keepProportions = true}; }

}  // namespace

Size thumbnailBox(int dpi) {
    return {scaleToDpi(kThumbnailBox.width, dpi), scaleToDpi(kThumbnailBox.height, dpi)};
}

Size thumbnailSize(Size picture, Size box) {
    const Rect placed = placePicture(picture, box, thumbnailView(box).mode());
    return {placed.width(), placed.height()};
}

DecodePlan thumbnailDecodePlan(Size picture, Size box, bool scalable) {
    return planDecode(picture, thumbnailView(box), scalable);
}

bool embeddedThumbnailServes(Size embedded, Size picture, Size box) {
    const Size wanted = thumbnailSize(picture, box);
    // Both candidates are fitted to the same box and compared there. In a 64 by 48 box a 6000 by
    // 4000 picture gives 64 by 43, but a 160 by 120 embedded one gives 64 by 48 and is rejected.
    if (embedded.width < wanted.width || embedded.height < wanted.height) return false;
    const Size given = thumbnailSize(embedded, box);
    return std::abs(given.width - wanted.width) <= 1 && std::abs(given.height - wanted.height) <= 1;
}

}  // namespace picture
