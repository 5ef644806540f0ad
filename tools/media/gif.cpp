/*
 * Encodes a canvas as a GIF of one image through giflib, which hands its output in pieces to a
 * callback that appends them to the returned bytes. The calls follow the order of the file:
 * version, screen with colour table, optional transparency block, image descriptor, then lines
 * from top to bottom. Pixels become palette indices by nearest match, except fully transparent
 * ones when the picture has a transparent index.
 */
#include <bit>
#include <cstddef>
#include <map>

#include "tools/media/pictures.h"

// After <cstddef>: it needs size_t.
#include <gif_lib.h>

namespace media {
namespace {

// giflib treats a returned count other than length as a failed write.
int appendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

int distance(Rgb a, Rgb b) {
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

// The first of the nearest palette colours; remembered, as pictures use few colours.
class NearestColour {
  public:
    explicit NearestColour(const std::vector<Rgb>& palette) : palette_(palette) {}
    GifPixelType operator()(Rgb c) {
        const std::uint32_t key = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
        // A new colour starts at index 0 and moves only to a strictly nearer entry, so ties keep
        // the lower index. The palette must not be empty.
        auto [at, isNew] = found_.try_emplace(key, 0);
        if (isNew) {
            for (std::size_t i = 1; i < palette_.size(); ++i)
                if (distance(c, palette_[i]) < distance(c, palette_[at->second])) at->second = i;
        }
        return static_cast<GifPixelType>(at->second);
    }

  private:
    // Held by reference, so the palette must outlive this object.
    const std::vector<Rgb>& palette_;
    std::map<std::uint32_t, std::size_t> found_;
};

}  // namespace

Bytes encode(const Gif& picture) {
    const Canvas& c = picture.canvas;
    // giflib stores colour tables of 2^n entries.
    const int bits = std::bit_width(std::bit_ceil(picture.palette.size()) - 1);
    // Entries beyond the palette stay black: 5 colours give 3 bits and a table of 8.
    std::vector<GifColorType> colours(std::size_t{1} << bits);
    for (std::size_t i = 0; i < picture.palette.size(); ++i)
        colours[i] = {picture.palette[i].r, picture.palette[i].g, picture.palette[i].b};
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToBytes, &error);
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    // Transparency needs GIF89a. The choice must come before the screen descriptor, since that
    // call writes the signature.
    EGifSetGifVersion(gif, picture.transparentIndex.has_value());
    EGifPutScreenDesc(gif, c.width(), c.height(), bits, 0, map);
    if (picture.transparentIndex) {
        GraphicsControlBlock control{};
        control.TransparentColor = *picture.transparentIndex;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        // A control block applies to the image after it, so it has to precede the image
        // descriptor.
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    }
    EGifPutImageDesc(gif, 0, 0, c.width(), c.height(), false, nullptr);
    NearestColour nearest(picture.palette);
    std::vector<GifPixelType> line(static_cast<std::size_t>(c.width()));
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const bool clear = picture.transparentIndex && c.alphaAt(x, y) == 0;
            line[static_cast<std::size_t>(x)] =
                clear ? static_cast<GifPixelType>(*picture.transparentIndex) : nearest(c.at(x, y));
        }
        EGifPutLine(gif, line.data(), c.width());
    }
    // Closing writes the trailer byte; out is complete only after this call.
    EGifCloseFile(gif, &error);
    // giflib made its own copy of the colour map, so this one still has to be freed.
    GifFreeMapObject(map);
    return out;
}

}  // namespace media
