/*
 * Encodes a canvas, and a thumbnail where one is given, into an HEIC held in memory through
 * libheif. Each canvas becomes a libheif image, the pictures are encoded into one context, and
 * writing that context passes the finished file block by block to a callback that collects it. A
 * libheif error surfaces as an exception, and the owning pointers release what was made up to
 * then.
 */
#include <libheif/heif.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "tools/media/photos/canvas_bytes.h"
#include "tools/media/photos/photos.h"

namespace media {
namespace {

// The exception copies the message, so the text outlives libheif's own.
void check(heif_error error) {
    if (error.code != heif_error_Ok) throw std::runtime_error(error.message);
}

// May be called several times for one file, so each block is appended; `userdata` is the `Bytes`
// given to heif_context_write.
heif_error appendBytes(heif_context*, const void* data, std::size_t size, void* userdata) {
    auto* out = static_cast<Bytes*>(userdata);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

using Image = std::unique_ptr<heif_image, decltype(&heif_image_release)>;

Image imageOf(const Canvas& c) {
    const bool alpha = hasTransparency(c);
    heif_image* rawImage = nullptr;
    check(heif_image_create(c.width(), c.height(), heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                            &rawImage));
    // Owned before the next check, so that a failure to add the plane still releases the image.
    Image image(rawImage, heif_image_release);
    check(heif_image_add_plane(image.get(), heif_channel_interleaved, c.width(), c.height(), 8));
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    const Bytes pixels = interleaved(c, alpha);
    const std::size_t rowBytes = static_cast<std::size_t>(c.width()) * (alpha ? 4 : 3);
    // libheif may pad its rows, so each is copied by itself: 5 RGB pixels fill 15 bytes, but the
    // next row starts `stride` bytes on.
    for (int y = 0; y < c.height(); ++y)
        std::memcpy(plane + static_cast<std::size_t>(y) * stride, pixels.data() + y * rowBytes,
                    rowBytes);
    return image;
}

}  // namespace

Bytes encode(const Heic& picture) {
    std::unique_ptr<heif_context, decltype(&heif_context_free)> ctx(heif_context_alloc(),
                                                                    heif_context_free);
    heif_encoder* rawEncoder = nullptr;
    check(heif_context_get_encoder_for_format(ctx.get(), heif_compression_HEVC, &rawEncoder));
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder,
                                                                           heif_encoder_release);
    check(heif_encoder_set_lossy_quality(encoder.get(), picture.quality));
    const Image image = imageOf(picture.canvas);
    heif_image_handle* handle = nullptr;
    // The handle is kept because the thumbnail has to be attached to this image.
    check(heif_context_encode_image(ctx.get(), image.get(), encoder.get(), nullptr, &handle));
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> primary(
        handle, heif_image_handle_release);
    if (picture.thumbnail) {
        // Chooses RGB or RGBA by its own transparency, whatever the main picture has.
        const Image pixels = imageOf(*picture.thumbnail);
        heif_image_handle* thumbnail = nullptr;
        check(heif_context_encode_thumbnail(ctx.get(), pixels.get(), primary.get(), encoder.get(),
                                            nullptr, picture.thumbnailSide, &thumbnail));
        // Only the handle goes; the encoded thumbnail stays in the context until it is written.
        heif_image_handle_release(thumbnail);
    }
    Bytes out;
    heif_writer writer{1, appendBytes};
    check(heif_context_write(ctx.get(), &writer, &out));
    return out;
}

}  // namespace media

#ifdef __SANITIZE_ADDRESS__
// x265 keeps a few small allocations of its encoder until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265.so\n"; }
// Keeps LeakSanitizer from listing the matched suppressions at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
