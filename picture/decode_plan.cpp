#include "picture/decode_plan.h"

#include <algorithm>
#include <cstdint>

namespace picture {
namespace {

int scaledSide(int side, int eighths) {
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
    const Rect placed = placePicture(picture, view.box, view.mode());
    const Size shown{placed.width(), placed.height()};
    // Scaled pictures always lie inside the box: stretched over it or fitted into it.
    if (shown != picture) {
        int eighths = 8;
        while (scalable && eighths > 1) {
            const Size smaller = scaledSize(picture, eighths - 1);
            if (smaller.width < shown.width || smaller.height < shown.height) break;
            --eighths;
        }
        return {eighths, {0, 0, picture.width, picture.height}, scaledSize(picture, eighths)};
    }
    const Rect part{std::max(0, -placed.left), std::max(0, -placed.top),
                    std::min(picture.width, view.box.width - placed.left),
                    std::min(picture.height, view.box.height - placed.top)};
    if (part.width() <= 0 || part.height() <= 0) return wholePicture(picture);
    return {8, part, {part.width(), part.height()}};
}

}  // namespace picture
