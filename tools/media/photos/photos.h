// Photo files of the kinds the authoring side converts: PNG, WebP (still or animated) and
// HEIC, encoded from a canvas. Built natively only, where the encoders are (no HEVC
// encoder exists for the Windows targets); Windows runs take files made here.
#pragma once

#include <optional>
#include <vector>

#include "tools/media/bytes.h"
#include "tools/media/canvas.h"

namespace media {

enum class PngColours { Grey, Rgb, RgbAlpha };

// A PNG at 8 or 16 bits a channel; alpha is kept only for RgbAlpha.
struct Png {
    Canvas canvas;
    PngColours colours = PngColours::Rgb;
    bool sixteenBits = false;
};

// A WebP, lossy or lossless, with alpha where the canvas has any. With later frames it is
// an animation whose first frame is the canvas.
struct Webp {
    Canvas canvas;
    bool lossless = false;
    int quality = 90;
    std::vector<Canvas> laterFrames;
};

// A HEIC of one picture (HEVC), with alpha where the canvas has any, and with a thumbnail
// of pixels of its own where they are given: `thumbnail` scaled down until its longer side
// is `thumbnailSide`, shorter than it was.
struct Heic {
    Canvas canvas;
    int quality = 90;
    std::optional<Canvas> thumbnail;
    int thumbnailSide = 0;
};

Bytes encode(const Png& picture);
Bytes encode(const Webp& picture);
Bytes encode(const Heic& picture);

}  // namespace media
