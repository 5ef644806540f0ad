// GIF files: the block structure walked before giflib sees the bytes, every frame
// checked against the LZW data that must code it, and the logical screen against the
// frames it holds. A header may claim a 65535 x 65535 screen around a frame of a few
// pixels; the picture is then only the part of the screen that its frames cover.
#pragma once

#include "picture/picture_bytes.h"

namespace picture {

struct GifFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct GifLayout {
    // The part of the logical screen that its frames cover: the picture.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    GifFrame first;  // the frame that is shown, on the logical screen
};

// Refused unless the file holds at least one complete frame, every frame up to the
// trailer or the end of the data is sound, and the picture is within the limits.
glimmer::Result<GifLayout> checkGifFile(FileBytes file);

}  // namespace picture
