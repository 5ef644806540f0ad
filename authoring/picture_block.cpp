#include "authoring/picture_block.h"

#include <algorithm>
#include <vector>

#include "authoring/input_description.h"
#include "authoring/jpeg_photo.h"
#include "authoring/late_checked_block.h"
#include "authoring/photo_decoders.h"
#include "authoring/photo_fit.h"
#include "authoring/picture_file.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"
#include "common/byte_source.h"

namespace authoring {
namespace {

// Enough for the header of almost every photo: its EXIF segment holds at most 64 KiB. A
// JPEG with a longer header is read whole to be described.
constexpr std::uint64_t kHeadBytes = 128 * 1024;

// A picture the saver shows as it is: a JPEG goes the way the photo options say, any
// other kind keeps its bytes.
glimmer::Result<PictureBlock> keptBlock(const std::filesystem::path& path,
                                        const InputDescription& description,
                                        const glimmer::ByteSource& file, picture::FileBytes head,
                                        const ConversionSettings& settings,
                                        const PhotoOptions& photo, Spool& spool) {
    const std::string name = utf8FromPath(path);
    PictureReport report{path, file.size()};
    const std::string ext =
        storedExtension(*shownType(description.kind), utf8FromPath(path.extension()));
    if (description.kind == InputKind::Jpeg && description.size) {
        auto jpeg =
            jpegBlock(path, ext, file, head, *description.size, photo, settings.quality, spool);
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
    auto raster = photoDecoder(description.kind)->decode(bytes);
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

}  // namespace

glimmer::Result<PictureBlock> pictureBlock(const std::filesystem::path& path,
                                           const ConversionSettings& settings,
                                           const PhotoOptions& photo, Spool& spool) {
    const std::string name = utf8FromPath(path);
    auto file = openPictureFile(path, name);
    if (!file) return file.error();
    const std::uint64_t size = (*file)->size();
    auto head = glimmer::readBlock(**file, {0, std::min(size, kHeadBytes)}, "picture");
    if (!head) return refusal(name, "cannot read this file");
    // A picture kept as it is, told from its head, is read once: when the saver is written.
    if (head->size() < size) {
        if (auto described = describeHead(*head, size))
            return keptBlock(path, *described, **file, *head, settings, photo, spool);
        const auto kind = recogniseInput(picture::FileBytes(*head).first(kRecognitionBytes));
        if (kind && kind != InputKind::Jpeg && shownType(*kind)) {
            const std::string ext =
                storedExtension(*shownType(*kind), utf8FromPath(path.extension()));
            return PictureBlock{lateCheckedBlock(ext, path, size), {path, size, size}};
        }
    }
    auto bytes =
        head->size() < size ? glimmer::readBlock(**file, {0, size}, "picture") : std::move(head);
    if (!bytes) return refusal(name, "cannot read this file");
    auto description = describeInput(*bytes);
    if (!description) return refusal(name, description.error().message());
    if (description->mustConvert)
        return convertedBlock(path, *description, std::move(*bytes), settings, photo, spool);
    const glimmer::MemorySource whole(*bytes);
    return keptBlock(path, *description, whole, *bytes, settings, photo, spool);
}

}  // namespace authoring
