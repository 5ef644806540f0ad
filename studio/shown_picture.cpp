#include "studio/shown_picture.h"

#include <algorithm>
#include <utility>

#include "authoring/compose_over.h"
#include "authoring/fit_size.h"
#include "authoring/photo_decoders.h"
#include "authoring/photo_fit.h"
#include "authoring/raster_pixels.h"
#include "picture/area_scale.h"
#include "picture/exif_reader.h"
#include "picture/thumbnail_plan.h"
#include "studio/logic/picture_file.h"
#include "ui/picture_decoders.h"
#include "ui/thumbnail.h"

namespace studio {
namespace {

// A composed raster as the opaque pixels the picture code draws.
glimmer::Result<ui::Dib> dibFromRaster(const authoring::Raster& raster) {
    ui::Dib dib(raster.width, raster.height);
    if (!dib)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture",
                                  "no memory for the decoded picture");
    for (int y = 0; y < raster.height; ++y) {
        const std::uint8_t* in = raster.row(y);
        std::uint32_t* out = dib.row(y);
        for (int x = 0; x < raster.width; ++x, in += 3)
            out[x] = 0xFF000000u | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
    }
    return dib;
}

// Brought down in whole squares of pixels while read, so that no 32-bit copy of the whole
// picture is made, then scaled to size by area averaging.
glimmer::Result<ui::Dib> thumbnailOfRaster(const authoring::Raster& raster, picture::Size box) {
    const picture::Size size = picture::thumbnailSize({raster.width, raster.height}, box);
    const int factor = std::max(1, std::min(raster.width / size.width, raster.height / size.height));
    auto reduced = authoring::reducedPixels(raster, factor);
    if (!reduced) return reduced.error();
    ui::Dib thumbnail(size.width, size.height);
    if (!thumbnail)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "thumbnail",
                                  "no memory for the thumbnail");
    picture::scaleByArea({reduced->pixels.data(), reduced->size, reduced->size.width},
                         pixelRows(thumbnail));
    thumbnail.setOpaque(raster.layout == authoring::PixelLayout::Rgb);
    return thumbnail;
}

// A JPEG that fitting shrinks, shown at the size it will be stored at; none where the
// fit leaves it as it is.
std::optional<ui::Picture> fittedJpeg(PictureFile& file, picture::Size box) {
    if (file.input.kind != authoring::InputKind::Jpeg || !file.input.size) return std::nullopt;
    const picture::Orientation orientation = picture::jpegOrientation(file.bytes);
    const picture::Size shown = picture::shownSize(*file.input.size, orientation);
    const picture::Size fitted = authoring::fittedSize(shown, box);
    if (fitted == shown) return std::nullopt;
    return ui::Picture(ui::JpegFile{std::move(file.bytes), orientation}, fitted);
}

}  // namespace

SavedLook savedLook(const authoring::SaverDocument& document) {
    return {document.gradientStart, document.photo.fit};
}

glimmer::Result<ui::Picture> loadShownPicture(const std::filesystem::path& path,
                                              const SavedLook& look) {
    auto file = readPicture(path);
    if (!file) return file.error();
    if (const auto type = authoring::shownType(file->input.kind)) {
        if (look.fit)
            if (auto fitted = fittedJpeg(*file, *look.fit)) return std::move(*fitted);
        return ui::decodePicture(*type, std::move(file->bytes));
    }
    auto raster = authoring::photoDecoder(file->input.kind)->decode(file->bytes);
    file->bytes = {};  // the pixels are all that is needed from here
    if (!raster) return raster.error();
    // The saver's own steps: composed over its gradient's start, then fitted.
    authoring::composeOver(*raster, look.matte);
    if (look.fit)
        if (glimmer::Status fitted = authoring::fitRaster(*raster, *look.fit); !fitted)
            return fitted.error();
    auto dib = dibFromRaster(*raster);
    if (!dib) return dib.error();
    return ui::Picture(std::move(*dib));
}

glimmer::Result<ui::Dib> makeThumbnail(const std::filesystem::path& path, picture::Size box) {
    auto file = readPicture(path);
    if (!file) return file.error();
    if (const auto type = authoring::shownType(file->input.kind)) {
        auto source = ui::thumbnailSource(*type, std::move(file->bytes), box);
        if (!source) return source.error();
        return ui::makeThumbnail(*source, box);
    }
    auto raster = authoring::photoDecoder(file->input.kind)->decodeForThumbnail(file->bytes, box);
    file->bytes = {};
    if (!raster) return raster.error();
    return thumbnailOfRaster(*raster, box);
}

}  // namespace studio
