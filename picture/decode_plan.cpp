/*
 * Plans a decode from the part the view shows and the box it is drawn in, lowering the scale until
 * one more step would leave a side too short.
 */
#include "picture/decode_plan.h"

#include <cstdint>

namespace picture {
namespace {

int scaledSide(int side, int eighths) {
    // Adding 7 rounds up, so a side of 1 stays 1; 100 at 3 eighths gives 307 / 8 = 38.
    return static_cast<int>((std::int64_t{side} * eighths + 7) / 8);
}

}  // namespace

Size scaledSize(Size picture, int eighths) {
    return {scaledSide(picture.width, eighths), scaledSide(picture.height, eighths)};
}

DecodePlan wholePicture(Size picture) {
    return {8, {0, 0, picture.width, picture.height}, picture};
}

DecodePlan planDecode(Size picture, PictureView view, bool scalable) {
    const Rect part = visiblePart(picture, view);
    if (part.width() <= 0 || part.height() <= 0) return wholePicture(picture);
    const Size partSize{part.width(), part.height()};
    const Rect drawn = placeInView(picture, view, part);
    int eighths = 8;
    if (Size{drawn.width(), drawn.height()} != partSize) {
        // A part 800 wide drawn 250 wide stops at 3 eighths (300), as 2 would give 200.
        while (scalable && eighths > 1) {
            const Size smaller = scaledSize(partSize, eighths - 1);
            if (smaller.width < drawn.width() || smaller.height < drawn.height()) break;
            --eighths;
        }
    }
    return {eighths, part, scaledSize(partSize, eighths)};
}

}  // namespace picture
