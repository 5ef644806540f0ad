// Picture files of every type the packages carry, encoded from a canvas. Each type has a
// description: the canvas plus what that type lets a file choose. A new variant of a file
// (another depth, a stated size that differs from the pixels, ...) is one more field of
// its description, not another function.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// The EXIF data of a photo, as a camera writes it into its APP1 segment. The TIFF data
// is laid out in a fixed order, so a test can damage it at a known place: the 8-byte
// header, IFD0 at offset 8 (orientation, then the Exif and the GPS IFD pointers, each
// entry only when asked for), the Exif IFD, the GPS IFD, IFD1, then the values that do
// not fit in their entries, the thumbnail first.
struct Exif {
    bool bigEndian = false;
    std::optional<std::uint16_t> orientation;     // any value, as a SHORT
    bool gpsPosition = false;                     // a GPS IFD with a latitude and a longitude
    std::optional<std::string> bodySerialNumber;  // in the Exif IFD
    std::optional<std::string> cameraOwnerName;   // in the Exif IFD
    Bytes thumbnail;                              // IFD1 with it when not empty
};

struct Jpeg {
    Canvas canvas;
    int quality = 90;
    JpegColours colours = JpegColours::YCbCr;
    // An APP1 segment of this data right after the start of image, in place of JFIF's.
    std::optional<Exif> exif;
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
// The TIFF data of the EXIF segment: what follows its "Exif\0\0".
Bytes encode(const Exif& exif);

}  // namespace media
