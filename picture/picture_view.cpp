/*
 * Places a picture in the layout at its mode, then either scales the result into the box or works
 * out which picture pixels the layout leaves visible.
 */
#include "picture/picture_view.h"

#include <algorithm>

namespace picture {

Rect placeInView(Size picture, PictureView view, Rect part) {
    const Size layout = view.layoutSize();
    const Rect placed = placePart(placePicture(picture, layout, view.mode()), picture, part);
    return scaleRect(placed, layout, view.box);
}

Rect visiblePart(Size picture, PictureView view) {
    const Size layout = view.layoutSize();
    const Rect placed = placePicture(picture, layout, view.mode());
    // At its own size, a 1000 pixel wide picture in an 800 pixel layout starts at -100, so columns
    // 100 to 900 remain.
    if (placed.width() != picture.width || placed.height() != picture.height)
        return {0, 0, picture.width, picture.height};
    return {std::max(0, -placed.left), std::max(0, -placed.top),
            std::min(picture.width, layout.width - placed.left),
            std::min(picture.height, layout.height - placed.top)};
}

}  // namespace picture
