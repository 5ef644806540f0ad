// WebP through libwebp. A still picture is decoded straight into our raster; of an
// animation the first frame is composed on the canvas by the demuxing decoder, whose
// canvas then is the raster.
#include <webp/decode.h>
#include <webp/demux.h>

#include <memory>
#include <string>

#include "authoring/photo_decoders.h"
#include "picture/thumbnail_plan.h"

namespace authoring {
namespace {

constexpr const char* kKind = "WebP";

// Reads only the header, so it is cheap enough to run first in each decoding path, and it refuses
// a bad size before any pixel memory is asked for.
glimmer::Result<WebPBitstreamFeatures> readFeatures(picture::FileBytes file) {
    WebPBitstreamFeatures features{};
    const VP8StatusCode status = WebPGetFeatures(file.data(), file.size(), &features);
    if (status != VP8_STATUS_OK)
        return photoRefusal(kKind, status == VP8_STATUS_NOT_ENOUGH_DATA
                                       ? "file cut short"
                                       : "bad header (status " + std::to_string(status) + ")");
    if (glimmer::Status s = checkPhotoSize(kKind, {features.width, features.height}); !s)
        return s.error();
    return features;
}

// Composes the first frame on a canvas that libwebp allocates and owns, then returns a raster that
// points into that canvas instead of copying it.
glimmer::Result<Raster> firstFrame(picture::FileBytes file) {
    WebPAnimDecoderOptions options;
    // False means that the linked library does not match the headers compiled against.
    if (!WebPAnimDecoderOptionsInit(&options)) return photoRefusal(kKind, "decoder version");
    // Four bytes per pixel, which the Rgba layout and the stride of width * 4 below rely on.
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    // Only points at the file's bytes, so they must stay in place while the decoder reads them.
    const WebPData data{file.data(), file.size()};
    std::shared_ptr<WebPAnimDecoder> decoder(WebPAnimDecoderNew(&data, &options),
                                             WebPAnimDecoderDelete);
    if (!decoder) return photoRefusal(kKind, "damaged animation");
    WebPAnimInfo info{};
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info) || info.frame_count == 0)
        return photoRefusal(kKind, "animation without frames");
    const picture::Size size{static_cast<int>(info.canvas_width),
                             static_cast<int>(info.canvas_height)};
    // Checked again on the canvas size that the decoder reports, because the raster is built from
    // that one.
    if (glimmer::Status s = checkPhotoSize(kKind, size); !s) return s.error();
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        return photoRefusal(kKind, "damaged first frame");
    // The canvas belongs to the decoder and dies with it, so the raster takes the decoder along as
    // the owner of its pixels. A canvas 500 wide has rows of 2000 bytes.
    return Raster{size.width, size.height, PixelLayout::Rgba,
                  static_cast<std::size_t>(size.width) * 4, canvas, std::move(decoder)};
}

}  // namespace

glimmer::Result<PhotoHeader> readWebpHeader(picture::FileBytes file) {
    auto features = readFeatures(file);
    if (!features) return features.error();
    // An animation's frames may leave parts of its canvas uncovered: transparent.
    return PhotoHeader{{features->width, features->height},
                       features->has_alpha != 0 || features->has_animation != 0};
}

glimmer::Result<Raster> decodeWebp(picture::FileBytes file) {
    auto features = readFeatures(file);
    if (!features) return features.error();
    // The plain decoding functions below refuse animated files, so these must branch off first.
    if (features->has_animation) return firstFrame(file);
    const PixelLayout layout = features->has_alpha ? PixelLayout::Rgba : PixelLayout::Rgb;
    auto raster = allocateRaster(features->width, features->height, layout);
    if (!raster) return raster.error();
    // The decoder is told the buffer's full length and fails rather than write past it.
    const std::size_t length = raster->stride * static_cast<std::size_t>(raster->height);
    const int stride = static_cast<int>(raster->stride);
    const std::uint8_t* done =
        layout == PixelLayout::Rgba
            ? WebPDecodeRGBAInto(file.data(), file.size(), raster->pixels, length, stride)
            : WebPDecodeRGBInto(file.data(), file.size(), raster->pixels, length, stride);
    if (!done) return photoRefusal(kKind, "damaged picture data");
    return raster;
}

// libwebp scales while it decodes, so the whole picture is never held.
glimmer::Result<Raster> decodeWebpForThumbnail(picture::FileBytes file, picture::Size box) {
    auto features = readFeatures(file);
    if (!features) return features.error();
    // A size that the box leaves unchanged needs no scaler, and animations are not scaled here:
    // both take the ordinary decode, so an animation comes back at its full canvas size.
    const picture::Size size = picture::thumbnailSize({features->width, features->height}, box);
    if (features->has_animation || size == picture::Size{features->width, features->height})
        return decodeWebp(file);
    const PixelLayout layout = features->has_alpha ? PixelLayout::Rgba : PixelLayout::Rgb;
    auto raster = allocateRaster(size.width, size.height, layout);
    if (!raster) return raster.error();
    WebPDecoderConfig config;
    // Must come before the settings below, since it resets the whole configuration.
    if (!WebPInitDecoderConfig(&config)) return photoRefusal(kKind, "decoder version");
    config.options.use_scaling = 1;
    config.options.scaled_width = size.width;
    config.options.scaled_height = size.height;
    config.output.colorspace = layout == PixelLayout::Rgba ? MODE_RGBA : MODE_RGB;
    // Makes libwebp write into the raster's own memory; colour space, stride and size must
    // describe that buffer exactly.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = raster->pixels;
    config.output.u.RGBA.stride = static_cast<int>(raster->stride);
    config.output.u.RGBA.size = raster->stride * static_cast<std::size_t>(raster->height);
    // The status is tested only after the output buffer is freed, so that a failed decode releases
    // libwebp's memory as well.
    const VP8StatusCode status = WebPDecode(file.data(), file.size(), &config);
    WebPFreeDecBuffer(&config.output);  // ours stays: only what libwebp allocated goes
    if (status != VP8_STATUS_OK) return photoRefusal(kKind, "damaged picture data");
    return raster;
}

}  // namespace authoring
