// PNG through libspng, from memory: sizes limited before anything is allocated, every
// CRC checked, ancillary chunks held to a bounded cache.
#include <spng.h>

#include <memory>
#include <string>

#include "authoring/photo_decoders.h"
#include "picture/picture_size.h"

namespace authoring {
namespace {

constexpr const char* kKind = "PNG";
// Text and other ancillary chunks kept by the decoder; none of them is needed here.
constexpr std::size_t kChunkCacheLimit = 8 * 1024 * 1024;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// Deflate codes at most 1032 bytes in one, so a header claiming more rows than its file
// could hold is refused before their pixels are allocated.
constexpr std::uint64_t kDeflateMaxRatio = 1032;

// Puts libspng's own text for the code into a refusal that names the kind.
glimmer::Error spngRefusal(int code) { return photoRefusal(kKind, spng_strerror(code)); }

// Samples stored in the file for each pixel, not the channels of the decoded raster: a palette
// image counts 1 here though it decodes to 3 or 4.
int samplesPerPixel(std::uint8_t colourType) {
    switch (colourType) {
        case SPNG_COLOR_TYPE_TRUECOLOR:
            return 3;
        case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
            return 2;
        case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA:
            return 4;
        default:  // grey, palette indices
            return 1;
    }
}

// Compares the unpacked size the header claims with the most the file could unpack to. At 1000 x
// 1000 in 8-bit truecolour a row takes 3001 bytes, 3,001,000 in all, so a file of 2907 bytes is
// refused and one of 2908 passes.
glimmer::Status checkDataCanHold(const spng_ihdr& ihdr, std::uint64_t fileBytes) {
    // One filter byte, then the samples packed and rounded up to whole bytes: 10 pixels of 1-bit
    // grey give 1 + (10 + 7) / 8 = 3. The width is widened first so that the product is not formed
    // in 32 bits.
    const std::uint64_t rowBytes =
        1 + (std::uint64_t{ihdr.width} * samplesPerPixel(ihdr.color_type) * ihdr.bit_depth + 7) / 8;
    const std::uint64_t filtered = rowBytes * ihdr.height;
    if (fileBytes * kDeflateMaxRatio >= filtered) return {};
    return photoRefusal(kKind, std::to_string(ihdr.width) + " x " + std::to_string(ihdr.height) +
                                   " pixels cannot be in a file of " + std::to_string(fileBytes) +
                                   " bytes");
}

// A context ready to decode, with the header read from it. libspng reads from the caller's buffer
// without copying it, so the file's bytes must outlive this object.
struct OpenPng {
    Context ctx{nullptr, spng_ctx_free};
    PhotoHeader header;
};

glimmer::Result<OpenPng> openPng(picture::FileBytes file) {
    OpenPng png;
    png.ctx.reset(spng_ctx_new(0));
    if (!png.ctx) return photoRefusal(kKind, "out of memory");
    spng_ctx* ctx = png.ctx.get();
    // The limits have to be in place before spng_get_ihdr, the first call that parses the file. No
    // chunk may claim more bytes than the whole file has.
    spng_set_image_limits(ctx, picture::kMaxPictureSide, picture::kMaxPictureSide);
    spng_set_chunk_limits(ctx, file.size(), kChunkCacheLimit);
    if (int e = spng_set_png_buffer(ctx, file.data(), file.size())) return spngRefusal(e);
    spng_ihdr ihdr{};
    if (int e = spng_get_ihdr(ctx, &ihdr)) return spngRefusal(e);
    png.header.size = {static_cast<int>(ihdr.width), static_cast<int>(ihdr.height)};
    if (glimmer::Status s = checkPhotoSize(kKind, png.header.size); !s) return s.error();
    if (glimmer::Status s = checkDataCanHold(ihdr, file.size()); !s) return s.error();
    spng_trns trns{};
    // A colour type with alpha settles it; otherwise a tRNS chunk does, for which spng_get_trns
    // returns 0. decodePng chooses its layout by this flag.
    png.header.transparency = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                              ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
                              spng_get_trns(ctx, &trns) == 0;
    return png;
}

}  // namespace

glimmer::Result<PhotoHeader> readPngHeader(picture::FileBytes file) {
    auto png = openPng(file);
    if (!png) return png.error();
    return png->header;
}

glimmer::Result<Raster> decodePng(picture::FileBytes file) {
    auto png = openPng(file);
    if (!png) return png.error();
    // Layout and format must change together: RGBA8 writes 4 bytes a pixel and RGB8 writes 3, and
    // `length` below is counted from the layout.
    const PixelLayout layout = png->header.transparency ? PixelLayout::Rgba : PixelLayout::Rgb;
    const int format = layout == PixelLayout::Rgba ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
    auto raster = allocateRaster(png->header.size.width, png->header.size.height, layout);
    if (!raster) return raster.error();
    const std::size_t length = raster->stride * static_cast<std::size_t>(raster->height);
    // The output format expands palettes and brings 16-bit samples down to 8; SPNG_DECODE_TRNS
    // turns a tRNS chunk into alpha. The rows are written without gaps, which fits because
    // allocateRaster adds no padding.
    if (int e = spng_decode_image(png->ctx.get(), raster->pixels, length, format,
                                  SPNG_DECODE_TRNS))
        return spngRefusal(e);
    return raster;
}

}  // namespace authoring
