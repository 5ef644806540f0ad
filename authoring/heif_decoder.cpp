// HEIC/HEIF through libheif (HEVC by libde265): the primary picture, or for a list's
// thumbnail a thumbnail the file carries, with the turns and mirrorings its container
// asks for. The decoded image is the raster.
#include "authoring/photo_decoders.h"

#ifdef GLIMMER_HAVE_HEIF
#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "picture/picture_size.h"
#include "picture/thumbnail_plan.h"
#endif

namespace authoring {

#ifdef GLIMMER_HAVE_HEIF
namespace {

constexpr const char* kKind = "HEIC/HEIF";

// Turns a libheif failure into a refusal. The message pointer may be null, and no text can be
// built from that, so "damaged file" stands in.
glimmer::Error heifRefusal(const heif_error& error) {
    return photoRefusal(kKind, error.message ? error.message : "damaged file");
}

// Members are destroyed in reverse order, so `primary` is released before the context it came
// from; keep `ctx` declared first. The context reads the file's bytes in place, without a copy, so
// those bytes must outlive this object.
struct OpenHeif {
    std::unique_ptr<heif_context, decltype(&heif_context_free)> ctx{nullptr, heif_context_free};
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> primary{
        nullptr, heif_image_handle_release};
    PhotoHeader header;
};

glimmer::Result<OpenHeif> openHeif(picture::FileBytes file) {
    OpenHeif heif;
    heif.ctx.reset(heif_context_alloc());
    if (!heif.ctx) return photoRefusal(kKind, "out of memory");
    // Set before the file is parsed, so that the limit already holds while libheif reads the
    // container.
    heif_context_set_maximum_image_size_limit(heif.ctx.get(), picture::kMaxPictureSide);
    if (heif_error e = heif_context_read_from_memory_without_copy(heif.ctx.get(), file.data(),
                                                                  file.size(), nullptr);
        e.code != heif_error_Ok)
        return heifRefusal(e);
    heif_image_handle* handle = nullptr;
    if (heif_error e = heif_context_get_primary_image_handle(heif.ctx.get(), &handle);
        e.code != heif_error_Ok)
        return heifRefusal(e);
    // Owned at once, so that the size refusal below releases the handle too.
    heif.primary.reset(handle);
    // The handle gives the size after the container's turns: a picture coded as 4000 by 3000 with
    // a quarter turn is 3000 by 4000 here.
    heif.header.size = {heif_image_handle_get_width(handle), heif_image_handle_get_height(handle)};
    if (glimmer::Status s = checkPhotoSize(kKind, heif.header.size); !s) return s.error();
    heif.header.transparency = heif_image_handle_has_alpha_channel(handle) != 0;
    return heif;
}

using Handle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;

// One of the file's pictures, turned and mirrored as its container asks.
glimmer::Result<Raster> decodeHandle(heif_image_handle* handle) {
    // Picks both the chroma asked of libheif and the layout told to the raster. The two must
    // agree: a pixel takes 4 bytes with alpha and 3 without.
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    heif_image* decoded = nullptr;
    // Null options leave libheif's defaults, under which decoding itself applies the turns and
    // mirrorings, so the pixels need no turning afterwards.
    if (heif_error e = heif_decode_image(
            handle, &decoded, heif_colorspace_RGB,
            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
        e.code != heif_error_Ok)
        return heifRefusal(e);
    std::shared_ptr<heif_image> image(decoded, heif_image_release);
    // Rows may be padded, so the stride in bytes can exceed the width times 3 or 4 and has to
    // travel with the raster.
    int stride = 0;
    std::uint8_t* pixels = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    const picture::Size size{heif_image_get_width(image.get(), heif_channel_interleaved),
                             heif_image_get_height(image.get(), heif_channel_interleaved)};
    if (!pixels || stride <= 0) return photoRefusal(kKind, "no picture decoded");
    // Needed although openHeif checks a size: that was the primary picture's declared one, while
    // this is the decoded image's, which may be a thumbnail.
    if (glimmer::Status s = checkPhotoSize(kKind, size); !s) return s.error();
    // `pixels` points into the libheif image, so the raster takes the shared pointer along and
    // keeps the image alive after this function returns.
    return Raster{size.width, size.height, alpha ? PixelLayout::Rgba : PixelLayout::Rgb,
                  static_cast<std::size_t>(stride), pixels, std::move(image)};
}

// The smallest thumbnail the file carries that serves for `box`.
Handle servingThumbnail(const OpenHeif& heif, picture::Size box) {
    heif_image_handle* primary = heif.primary.get();
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    std::vector<heif_item_id> ids(static_cast<std::size_t>(std::max(count, 0)));
    heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
    Handle best{nullptr, heif_image_handle_release};
    for (const heif_item_id id : ids) {
        heif_image_handle* thumbnail = nullptr;
        // A thumbnail that cannot be opened is passed over; the others may still serve.
        if (heif_image_handle_get_thumbnail(primary, id, &thumbnail).code != heif_error_Ok)
            continue;
        Handle owned{thumbnail, heif_image_handle_release};
        const picture::Size size{heif_image_handle_get_width(thumbnail),
                                 heif_image_handle_get_height(thumbnail)};
        if (!picture::embeddedThumbnailServes(size, heif.header.size, box)) continue;
        // Keeps the narrowest, and the first of equals: if widths 320, 160 and 160 all serve, the
        // first 160 replaces 320 and the second is skipped.
        if (best && heif_image_handle_get_width(best.get()) <= size.width) continue;
        best = std::move(owned);
    }
    // Null when the file has no thumbnail or none serves; the caller then decodes the primary
    // picture.
    return best;
}

}  // namespace

glimmer::Result<PhotoHeader> readHeifHeader(picture::FileBytes file) {
    auto heif = openHeif(file);
    if (!heif) return heif.error();
    return heif->header;
}

glimmer::Result<Raster> decodeHeif(picture::FileBytes file) {
    auto heif = openHeif(file);
    if (!heif) return heif.error();
    return decodeHandle(heif->primary.get());
}

glimmer::Result<Raster> decodeHeifForThumbnail(picture::FileBytes file, picture::Size box) {
    auto heif = openHeif(file);
    if (!heif) return heif.error();
    // Declared after `heif`, so it is released before the context is freed.
    const Handle thumbnail = servingThumbnail(*heif, box);
    // A thumbnail that fails to decode leaves the picture itself.
    if (thumbnail)
        if (auto decoded = decodeHandle(thumbnail.get())) return decoded;
    return decodeHandle(heif->primary.get());
}

#else

namespace {

// Without libheif the three entry points still exist and each returns this error, so callers link
// and run unchanged.
glimmer::Error noHeifDecoder() {
    return glimmer::makeError(glimmer::ErrorKind::BadOption, std::nullopt, "",
                              "HEIC/HEIF pictures cannot be read by this build (it has no HEIF "
                              "decoder); convert the picture to JPEG or PNG first");
}

}  // namespace

glimmer::Result<PhotoHeader> readHeifHeader(picture::FileBytes) { return noHeifDecoder(); }
glimmer::Result<Raster> decodeHeif(picture::FileBytes) { return noHeifDecoder(); }
glimmer::Result<Raster> decodeHeifForThumbnail(picture::FileBytes, picture::Size) {
    return noHeifDecoder();
}

#endif

}  // namespace authoring
