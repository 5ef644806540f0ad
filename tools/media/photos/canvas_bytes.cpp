/*
 * Reads a canvas out for encoders: whether it needs an alpha channel at all, and its pixels as one
 * run of bytes.
 */
#include "tools/media/photos/canvas_bytes.h"

namespace media {

bool hasTransparency(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.alphaAt(x, y) != 255) return true;
    return false;
}

// Rows follow each other from the top without padding; two pixels with alpha give 8 bytes, R G B A
// twice.
Bytes interleaved(const Canvas& canvas, bool alpha) {
    Bytes out;
    out.reserve(static_cast<std::size_t>(canvas.width()) * canvas.height() * (alpha ? 4 : 3));
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb p = canvas.at(x, y);
            out.insert(out.end(), {p.r, p.g, p.b});
            if (alpha) out.push_back(canvas.alphaAt(x, y));
        }
    return out;
}

}  // namespace media
