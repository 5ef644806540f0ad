#include "authoring/picture_block.h"

#include <vector>

#include "authoring/input_description.h"
#include "authoring/jpeg_photo.h"
#include "authoring/photo_decoders.h"
#include "authoring/photo_fit.h"
#include "authoring/picture_file.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"
#include "common/byte_source.h"

namespace authoring {

glimmer::Result<PictureBlock> pictureBlock(const std::filesystem::path& path,
                                           const ConversionSettings& settings,
                                           const PhotoOptions& photo, Spool& spool) {
    const std::string name = utf8FromPath(path);
    auto bytes = readPictureFile(path, name);
    if (!bytes) return bytes.error();
    PictureReport report{path, bytes->size()};
    auto description = describeInput(*bytes);
    if (!description) return refusal(name, description.error().message());
    if (!description->mustConvert) {
        const auto type = shownType(description->kind);
        const std::string ext = storedExtension(*type, utf8FromPath(path.extension()));
        if (description->kind == InputKind::Jpeg && description->size) {
            auto jpeg =
                jpegBlock(path, ext, *bytes, *description->size, photo, settings.quality, spool);
            if (!jpeg) return refusal(name, jpeg.error().message());
            report.scaled = jpeg->scaled;
            report.stripped = jpeg->stripped;
            report.carried = jpeg->carried;
            report.bytesOut = jpeg->block.size;
            return PictureBlock{std::move(jpeg->block), report};
        }
        auto block = glimmer::fileBlock(ext, path);
        if (!block) return refusal(name, "cannot read this file");
        report.bytesOut = block->size;
        return PictureBlock{std::move(*block), report};
    }
    auto raster = photoDecoder(description->kind)->decode(*bytes);
    // The compressed file is not needed beside the pixels any more.
    bytes = std::vector<std::uint8_t>();
    if (!raster) return refusal(name, raster.error().message());
    report.converted = true;
    ConversionSettings steps = settings;
    if (photo.fit) {
        steps.steps.push_back([&](Raster& r) {
            report.scaled = r.width > photo.fit->width || r.height > photo.fit->height;
            return fitRaster(r, *photo.fit);
        });
    }
    auto jpeg = convertRaster(std::move(*raster), steps);
    if (!jpeg) return refusal(name, jpeg.error().message());
    auto stored = spool.store(jpeg->bytes());
    if (!stored) return stored.error();
    auto block = glimmer::fileBlock(".jpg", *stored);
    if (!block) return refusal(name, "cannot read its converted picture");
    report.bytesOut = block->size;
    return PictureBlock{std::move(*block), report};
}

}  // namespace authoring
