// Where the picture control puts its picture.
#pragma once

#include "picture/rect.h"

namespace picture {

// Stretched: the whole area, width and height scaled independently. Otherwise the
// picture at its own size, centred with truncating division, so a larger picture is
// cut off alike on both sides.
Rect placePicture(Size picture, Size area, bool stretch);

// Where `part` of a picture of size `whole` lands when the whole picture is placed at
// `placed`: the part's edges scaled as the whole is.
Rect placePart(Rect placed, Size whole, Rect part);

}  // namespace picture
