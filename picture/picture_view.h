// What a picture is shown in, and where it lands there. A view may show, in its box, a
// screen of another size: the show is laid out for that screen and scaled with it into
// the box, as a photograph of the screen shrunk to the box would show it.
#pragma once

#include "picture/placement.h"
#include "picture/rect.h"

namespace picture {

struct PictureView {
    Size box;  // the window's client area
    bool stretch = false;
    bool keepProportions = false;
    // The size the show is laid out for; none: the box itself.
    Size layout;

    PictureMode mode() const { return {stretch, keepProportions}; }
    Size layoutSize() const { return layout.width > 0 && layout.height > 0 ? layout : box; }
    bool operator==(const PictureView&) const = default;
};

// Where `part` of a picture lands in the view's box: placed in the layout as placePicture
// and placePart place it, then scaled with the layout into the box.
Rect placeInView(Size picture, PictureView view, Rect part);

// What of a picture the view shows, in the picture's own pixels: all of a scaled picture,
// which always lies inside the layout; of one at its own size the rows and columns the
// layout does not cut off. Empty where the layout shows nothing of it.
Rect visiblePart(Size picture, PictureView view);

}  // namespace picture
