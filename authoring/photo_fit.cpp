/*
 * Scales pictures down by two routes that share one area scaler. A decoded raster is fitted into a
 * box in place, while a JPEG is decoded near its final size, scaled, turned upright and encoded
 * again. Both work on 32-bit pixels and go back to a raster at the end, and each allocation can
 * fail and is passed on as an error.
 */
#include "authoring/photo_fit.h"

#include <cstdint>
#include <vector>

#include "authoring/fit_size.h"
#include "authoring/raster_pixels.h"
#include "picture/area_scale.h"
#include "picture/decode_plan.h"
#include "picture/jpeg_reader.h"

namespace authoring {
namespace {

using Pixels = std::vector<std::uint32_t>;

glimmer::Result<Pixels> scaled(Pixels pixels, picture::Size from, picture::Size to) {
    if (from == to) return pixels;
    auto target = allocatePixels(to);
    if (!target) return target;
    picture::scaleByArea({pixels.data(), from, from.width}, {target->data(), to, to.width});
    return target;
}

}  // namespace

// A picture that already has its fitted size is left untouched. Once the raster has been emptied
// below, a failure leaves it empty, so the caller must not use it after an error.
glimmer::Status fitRaster(Raster& raster, picture::Size box) {
    const picture::Size size{raster.width, raster.height};
    const picture::Size fitted = fittedSize(size, box);
    if (fitted == size) return {};
    auto pixels = pixelsFromRaster(raster);
    if (!pixels) return pixels.error();
    raster = Raster{};  // the decoded picture is not needed beside its copy
    auto small = scaled(std::move(*pixels), size, fitted);
    if (!small) return small.error();
    auto result = rasterFromPixels(*small, fitted);
    if (!result) return result.error();
    raster = std::move(*result);
    return {};
}

glimmer::Result<JpegBytes> reencodeJpeg(picture::FileBytes jpeg, picture::Orientation orientation,
                                        picture::Size shown, int quality) {
    auto reader = picture::JpegReader::open(jpeg);
    if (!reader) return reader.error();
    // Scaling happens before turning, so the target has the stored orientation: a photo to be
    // shown at 600 x 800 after a quarter turn is scaled to 800 x 600 first.
    const picture::Size target = picture::shownSize(shown, orientation);  // as stored
    const picture::DecodePlan plan = picture::planDecode(reader->size(), {target, true}, true);
    auto decoded = allocatePixels(plan.output);
    if (!decoded) return decoded.error();
    const auto width = static_cast<std::size_t>(plan.output.width);
    if (glimmer::Status s = reader->decodePart(plan, *decoded, width); !s) return s.error();
    // The decoder's output size may differ from the target; this step closes the gap and hands the
    // pixels through when they already match.
    auto pixels = scaled(std::move(*decoded), plan.output, target);
    if (!pixels) return pixels.error();
    if (orientation != picture::Orientation::Upright) {
        // A separate buffer, because a quarter turn changes the row length: rows are target.width
        // long going in and shown.width coming out.
        auto turned = allocatePixels(shown);
        if (!turned) return turned.error();
        picture::turnPixels(*pixels, target, static_cast<std::size_t>(target.width), *turned,
                            static_cast<std::size_t>(shown.width), orientation);
        pixels = std::move(*turned);
    }
    auto raster = rasterFromPixels(*pixels, shown);
    if (!raster) return raster.error();
    return encodeJpeg(*raster, quality);
}

}  // namespace authoring
