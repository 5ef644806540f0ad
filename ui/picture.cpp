#include "ui/picture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/block_types.h"
#include "common/byte_source.h"
#include "picture/picture_size.h"
#include "ui/picture_decoders.h"

namespace ui {

glimmer::Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& path) {
    auto file = glimmer::FileSource::open(path);
    if (!file) return file.error();
    const std::uint64_t size = (*file)->size();
    if (size > picture::kMaxPictureFileBytes)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, picture::kMaxPictureFileBytes,
                                  "picture file",
                                  std::to_string(size) + " bytes, more than a picture may have");
    return glimmer::readBlock(**file, {0, size}, "picture file");
}

glimmer::Result<Picture> decodePicture(glimmer::PictureType type, std::vector<std::uint8_t> bytes) {
    switch (type) {
        case glimmer::PictureType::Bitmap:
            return decodeBitmap(bytes);
        case glimmer::PictureType::Icon:
            return decodeIcon(bytes);
        case glimmer::PictureType::Metafile:
            return decodeWindowsMetafile(bytes);
        case glimmer::PictureType::EnhancedMetafile:
            return decodeEnhancedMetafile(bytes);
        case glimmer::PictureType::Jpeg:
            return decodeJpeg(std::move(bytes));
        case glimmer::PictureType::Gif:
            return decodeGif(bytes);
    }
    return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture",
                              "unknown picture type");
}

namespace {

// Premultiplied colour from the same drawing on black and on white: where the drawing
// left the ground alone the two differ by 255, where it painted they agree.
void mergeBlackAndWhite(std::span<const std::uint32_t> onBlack, std::span<std::uint32_t> onWhite) {
    for (std::size_t i = 0; i < onWhite.size(); ++i) {
        std::uint32_t merged = 0;
        int alpha = 255;
        for (int shift : {0, 8, 16}) {
            const int dark = (onBlack[i] >> shift) & 0xFF;
            const int light = (onWhite[i] >> shift) & 0xFF;
            // The channel with the largest difference decides, giving the lowest alpha; a channel
            // darker on white than on black counts as no difference.
            alpha = std::min(alpha, 255 - std::max(light - dark, 0));
        }
        for (int shift : {0, 8, 16}) {
            const int dark = static_cast<int>((onBlack[i] >> shift) & 0xFF);
            // Premultiplied colour may not exceed its alpha, so it is capped there.
            merged |= static_cast<std::uint32_t>(std::min(dark, alpha)) << shift;
        }
        onWhite[i] = merged | static_cast<std::uint32_t>(alpha) << 24;
    }
}

}  // namespace

// The size is read before the move empties the raster. Moving it in the initializer list would
// come first, since content_ is declared before size_.
Picture::Picture(Dib raster) : size_(raster.size()) { content_ = std::move(raster); }

Picture::Picture(OwnedIcon icon, picture::Size size) : content_(std::move(icon)), size_(size) {}

Picture::Picture(OwnedEnhMetaFile metafile, picture::Size size)
    : content_(std::move(metafile)), size_(size) {}

Picture::Picture(JpegFile jpeg, picture::Size size) : content_(std::move(jpeg)), size_(size) {}

glimmer::Result<Picture> Picture::load(const std::filesystem::path& path) {
    const auto type = glimmer::pictureTypeFromExtension(path.extension().string());
    if (!type)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, path.string(),
                                  "not a picture type");
    auto bytes = readPictureFile(path);
    if (!bytes) return bytes.error();
    return decodePicture(*type, std::move(*bytes));
}

// Draws icons and metafiles at natural size with their top left corner at origin; for rasters and
// JPEGs it does nothing.
void Picture::drawAt(HDC dc, POINT origin) const {
    if (const auto* icon = std::get_if<OwnedIcon>(&content_)) {
        ::DrawIconEx(dc, origin.x, origin.y, icon->get(), size_.width, size_.height, 0, nullptr,
                     DI_NORMAL);
    } else if (const auto* metafile = std::get_if<OwnedEnhMetaFile>(&content_)) {
        const RECT frame{origin.x, origin.y, origin.x + size_.width, origin.y + size_.height};
        ::PlayEnhMetaFile(dc, metafile->get(), &frame);
    }
}

// Rasters and drawings cannot scale by eighths: their plans keep the natural scale.
glimmer::Status Picture::renderPart(const picture::DecodePlan& plan, Dib& target) const {
    if (const auto* jpeg = std::get_if<JpegFile>(&content_))
        return renderJpeg(*jpeg, size_, plan, target);
    if (const auto* raster = std::get_if<Dib>(&content_)) {
        for (int y = 0; y < plan.output.height; ++y) {
            const std::uint32_t* from = raster->row(plan.part.top + y) + plan.part.left;
            std::copy(from, from + plan.output.width, target.row(y));
        }
        target.setOpaque(raster->opaque());
        return {};
    }
    const POINT origin{-plan.part.left, -plan.part.top};
    std::ranges::fill(target.pixels(), 0xFF000000u);
    drawAt(target.dc(), origin);
    ::GdiFlush();
    const std::vector<std::uint32_t> onBlack(target.pixels().begin(), target.pixels().end());
    std::ranges::fill(target.pixels(), 0xFFFFFFFFu);
    drawAt(target.dc(), origin);
    ::GdiFlush();
    mergeBlackAndWhite(onBlack, target.pixels());
    target.setOpaque(false);
    return {};
}

}  // namespace ui
