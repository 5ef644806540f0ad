/*
 * Sends one picture file down one of several routes, trying the cheapest first. The head is read,
 * and if it is enough to describe the picture, the file is kept without reading the rest. Failing
 * that, a long file of a shown kind other than JPEG becomes a block whose checks come later.
 * Anything else is read and described whole, then kept or decoded and converted to a JPEG in the
 * spool. Each route fills a PictureReport beside the block, with its sizes in bytes.
 */
#include "authoring/picture_block.h"

#include <algorithm>
#include <vector>

#include "authoring/input_description.h"
#include "authoring/jpeg_photo.h"
#include "authoring/late_checked_block.h"
#include "authoring/photo_decoders.h"
#include "authoring/photo_fit.h"
#include "authoring/picture_head.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"
#include "common/byte_source.h"

namespace authoring {
namespace {

// A picture the saver shows as it is: a JPEG goes the way the photo options say, any
// other kind keeps its bytes.
glimmer::Result<PictureBlock> keptBlock(const std::filesystem::path& path,
                                        const InputDescription& description,
                                        const glimmer::ByteSource& file,
                                        const ConversionSettings& settings,
                                        const PhotoOptions& photo, Spool& spool) {
    const std::string name = utf8FromPath(path);
    PictureReport report{path, file.size()};
    // The shown type is dereferenced without a test, so this function may be called only for a
    // kind that shownType knows.
    const std::string ext =
        storedExtension(*shownType(description.kind), utf8FromPath(path.extension()));
    // A JPEG described without a size cannot be weighed against the photo options, so it falls
    // through and is stored as the file it is.
    if (description.kind == InputKind::Jpeg && description.size) {
        auto jpeg = jpegBlock(path, ext, file, *description.size, description.orientation, photo,
                              settings.quality, spool);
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

// A picture the saver does not show, decoded from `bytes` and stored as a JPEG.
glimmer::Result<PictureBlock> convertedBlock(const std::filesystem::path& path,
                                             const InputDescription& description,
                                             std::vector<std::uint8_t> bytes,
                                             const ConversionSettings& settings,
                                             const PhotoOptions& photo, Spool& spool) {
    const std::string name = utf8FromPath(path);
    PictureReport report{path, bytes.size()};
    // The raster must not point into `bytes`, whose memory is given up next, even before the
    // result is tested. Assigning a new vector frees the buffer, where clear() would keep its
    // capacity.
    auto raster = photoDecoder(description.kind)->decode(bytes);
    // The compressed file is not needed beside the pixels any more.
    bytes = std::vector<std::uint8_t>();
    if (!raster) return refusal(name, raster.error().message());
    report.converted = true;
    // A copy, because the step added below refers to this picture's report and must not stay in
    // the caller's settings.
    ConversionSettings steps = settings;
    if (photo.fit) {
        // The step holds `report` and `photo` by reference, so it must run before this function
        // returns. `scaled` is worked out before fitRaster changes the raster: for a box of 1920 x
        // 1080, a 4000 x 3000 picture sets it and an 800 x 600 one does not.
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

}  // namespace

glimmer::Result<PictureBlock> pictureBlock(const std::filesystem::path& path,
                                           const ConversionSettings& settings,
                                           const PhotoOptions& photo, Spool& spool) {
    auto head = readPictureHead(path, utf8FromPath(path));
    if (!head) return head.error();
    // A picture kept as it is, told from its head, is read once: when the saver is written.
    if (auto described = describeHead(*head))
        return keptBlock(path, *described, *head->file, settings, photo, spool);
    // Taking the first kRecognitionBytes needs that many bytes to be there; a file short enough to
    // be whole already skips this and is described below. JPEGs are left out because their
    // orientation and the photo options decide how they are stored.
    if (!head->whole()) {
        const auto kind = recogniseInput(picture::FileBytes(head->bytes).first(kRecognitionBytes));
        if (kind && kind != InputKind::Jpeg && shownType(*kind)) {
            const std::string ext =
                storedExtension(*shownType(*kind), utf8FromPath(path.extension()));
            return PictureBlock{lateCheckedBlock(ext, path, head->size()),
                                {path, head->size(), head->size()}};
        }
    }
    // This may replace `head->bytes` with the whole file, so both routes below work on complete
    // bytes; the converting one takes them over, as nothing here needs them afterwards.
    auto description = describeWhole(*head);
    if (!description) return description.error();
    if (description->mustConvert)
        return convertedBlock(path, *description, std::move(head->bytes), settings, photo, spool);
    const glimmer::MemorySource whole(head->bytes);
    return keptBlock(path, *description, whole, settings, photo, spool);
}

}  // namespace authoring
