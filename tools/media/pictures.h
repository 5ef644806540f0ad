// Picture files of every type the packages carry, encoded from a canvas. Each type has a
// description: the canvas plus what that type lets a file choose. A new variant of a file
// (another depth, a stated size that differs from the pixels, ...) is one more field of
// its description, not another function.
#pragma once

#include <optional>
#include <vector>

#include "tools/media/bytes.h"
#include "tools/media/canvas.h"

namespace media {

// A bottom-up BI_RGB bitmap file, 24-bit (alpha dropped) or 32-bit (alpha kept).
struct Bmp {
    Canvas canvas;
    int bitsPerPixel = 24;
};

// An icon file holding one 32-bit image with alpha; fully transparent pixels are also
// set in its AND mask.
struct Ico {
    Canvas canvas;
};

// A placeable Windows metafile at 96 units an inch that fills the canvas's areas of one
// colour with a solid brush, so one unit is one pixel on a 96-dpi screen. Alpha is
// dropped.
struct Wmf {
    Canvas canvas;
};

// An enhanced metafile drawn like `Wmf`, recorded for a 96-dpi reference device.
struct Emf {
    Canvas canvas;
};

// How a JPEG stores its colours: grey takes the mean of red, green and blue; CMYK and
// YCCK store the plain complement of RGB as ink, with no black.
enum class JpegColours { YCbCr, Grey, Cmyk, Ycck };

struct Jpeg {
    Canvas canvas;
    int quality = 90;
    JpegColours colours = JpegColours::YCbCr;
};

// A GIF of one image. Each opaque pixel takes the nearest palette colour; pixels with
// alpha 0 take `transparentIndex` where there is one (the file is then GIF89a with a
// graphic control extension, otherwise GIF87a).
struct Gif {
    Canvas canvas;
    std::vector<Rgb> palette;  // 2 to 256 colours
    std::optional<int> transparentIndex;
};

Bytes encode(const Bmp& picture);
Bytes encode(const Ico& picture);
Bytes encode(const Wmf& picture);
Bytes encode(const Emf& picture);
Bytes encode(const Jpeg& picture);
Bytes encode(const Gif& picture);

}  // namespace media
