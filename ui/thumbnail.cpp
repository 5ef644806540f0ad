#include "ui/thumbnail.h"

#include <utility>

#include "picture/area_scale.h"
#include "picture/exif_reader.h"
#include "picture/jpeg_reader.h"
#include "picture/thumbnail_plan.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

// The EXIF thumbnail of `jpeg` as a picture turned as the photo is, when it serves.
std::optional<Picture> embeddedThumbnail(picture::FileBytes jpeg, picture::Size box) {
    const auto header = picture::checkJpegFile(jpeg);
    const auto exif = picture::findExifData(jpeg);
    if (!header || !exif || !*exif) return std::nullopt;
    const auto [tiffAt, tiffSize] = **exif;
    const auto info = picture::readExif(jpeg.subspan(tiffAt, tiffSize), tiffAt);
    if (!info || !info->thumbnail) return std::nullopt;
    const auto embedded = jpeg.subspan(tiffAt, tiffSize)
                              .subspan(info->thumbnail->offset, info->thumbnail->size);
    const auto embeddedHeader = picture::checkJpegFile(embedded);
    if (!embeddedHeader ||
        !picture::embeddedThumbnailServes(embeddedHeader->size, header->size, box))
        return std::nullopt;
    const picture::Orientation orientation = info->orientation.value_or(picture::Orientation::Upright);
    return Picture(JpegFile{{embedded.begin(), embedded.end()}, orientation},
                   picture::shownSize(embeddedHeader->size, orientation));
}

// A new bitmap of `size`: at the same size the scaling is a plain copy.
glimmer::Result<Dib> scaledInto(picture::Size size, const Dib& decoded) {
    Dib thumbnail(size.width, size.height);
    if (!thumbnail)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "thumbnail",
                                  "no memory for the thumbnail");
    picture::scaleByArea(pixelRows(decoded), pixelRows(thumbnail));
    thumbnail.setOpaque(decoded.opaque());
    return thumbnail;
}

}  // namespace

glimmer::Result<Picture> thumbnailSource(glimmer::PictureType type, std::vector<std::uint8_t> bytes,
                                         picture::Size box) {
    if (type == glimmer::PictureType::Jpeg)
        if (auto embedded = embeddedThumbnail(bytes, box)) return std::move(*embedded);
    return decodePicture(type, std::move(bytes));
}

glimmer::Result<Dib> makeThumbnail(const Picture& source, picture::Size box) {
    const picture::Size size = picture::thumbnailSize(source.size(), box);
    // Pixels already decoded are scaled from where they are, not copied first.
    if (const Dib* raster = source.raster()) return scaledInto(size, *raster);
    const picture::DecodePlan plan =
        picture::thumbnailDecodePlan(source.size(), box, source.scalable());
    Dib decoded(plan.output.width, plan.output.height);
    if (!decoded)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "thumbnail",
                                  "no memory for the decoded picture");
    if (glimmer::Status rendered = source.renderPart(plan, decoded); !rendered)
        return rendered.error();
    if (decoded.size() == size) return decoded;
    return scaledInto(size, decoded);
}

}  // namespace ui
