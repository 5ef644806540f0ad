/*
 * Encodes a canvas into a PNG in memory through libspng. The pixels are first turned into exactly
 * the samples that the header announces, since the encoder is told to take them as they are; both
 * sides follow from the same colour type and depth and have to change together.
 */
#include <spng.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "tools/media/photos/canvas_bytes.h"
#include "tools/media/photos/photos.h"

namespace media {
namespace {

// Samples of the PNG's colour type in its own order; 16-bit ones big-endian, each 8-bit
// value repeated in both bytes.
Bytes samples(const Png& picture) {
    const Canvas& c = picture.canvas;
    // Three bytes a pixel unless alpha is kept, which the grey loop's step of 3 relies on.
    Bytes rgb = interleaved(c, picture.colours == PngColours::RgbAlpha);
    if (picture.colours == PngColours::Grey) {
        Bytes grey;
        // The plain mean, rounded down: 10, 20, 40 gives 70 / 3 = 23. The sum is an int, so it
        // cannot wrap at 255.
        for (std::size_t i = 0; i < rgb.size(); i += 3)
            grey.push_back(static_cast<std::uint8_t>((rgb[i] + rgb[i + 1] + rgb[i + 2]) / 3));
        rgb = std::move(grey);
    }
    if (!picture.sixteenBits) return rgb;
    Bytes wide;
    // Doubling the byte maps the full range exactly: 0 stays 0 and 255 becomes 65535.
    for (std::uint8_t v : rgb) wide.insert(wide.end(), {v, v});
    return wide;
}

std::uint8_t colourType(PngColours colours) {
    switch (colours) {
        case PngColours::Grey:
            return SPNG_COLOR_TYPE_GRAYSCALE;
        case PngColours::RgbAlpha:
            return SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
        case PngColours::Rgb:
            break;
    }
    return SPNG_COLOR_TYPE_TRUECOLOR;
}

}  // namespace

Bytes encode(const Png& picture) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    // Zeroed, so the fields not set below mean the standard compression and filter methods and no
    // interlacing.
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(picture.canvas.width());
    ihdr.height = static_cast<std::uint32_t>(picture.canvas.height());
    ihdr.bit_depth = picture.sixteenBits ? 16 : 8;
    ihdr.color_type = colourType(picture.colours);
    spng_set_ihdr(ctx.get(), &ihdr);
    Bytes data = samples(picture);
    // The size must match the header: 2 x 2 pixels in 16-bit RGB are 24 bytes.
    if (spng_encode_image(ctx.get(), data.data(), data.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0)
        throw std::runtime_error("PNG encoding failed");
    std::size_t size = 0;
    int error = 0;
    auto* png = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx.get(), &size, &error));
    if (!png) throw std::runtime_error("PNG encoding failed");
    Bytes out(png, png + size);
    // The buffer was handed over by libspng and is the caller's to free.
    std::free(png);
    return out;
}

}  // namespace media
