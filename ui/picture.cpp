#include "ui/picture.h"

#include <algorithm>
#include <vector>

#include "common/block_types.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

// Far above any picture a package holds, far below what would exhaust memory.
constexpr std::uint64_t kMaxPictureFileSize = 512ull * 1024 * 1024;

std::vector<std::uint8_t> readPictureFile(const std::filesystem::path& path) {
    OwnedFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !::GetFileSizeEx(file.get(), &size)) {
        throw picture::PictureError("picture file cannot be opened: " + path.string());
    }
    if (static_cast<std::uint64_t>(size.QuadPart) > kMaxPictureFileSize) {
        throw picture::PictureError("picture file too large: " + path.string());
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!bytes.empty() &&
        (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
         read != bytes.size())) {
        throw picture::PictureError("picture file cannot be read: " + path.string());
    }
    return bytes;
}

Picture decode(glimmer::PictureType type, std::vector<std::uint8_t> bytes) {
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
    throw picture::PictureError("unknown picture type");
}

// Premultiplied colour from the same drawing on black and on white: where the drawing
// left the ground alone the two differ by 255, where it painted they agree.
void mergeBlackAndWhite(std::span<const std::uint32_t> onBlack, std::span<std::uint32_t> onWhite) {
    for (std::size_t i = 0; i < onWhite.size(); ++i) {
        std::uint32_t merged = 0;
        int alpha = 255;
        for (int shift : {0, 8, 16}) {
            const int dark = (onBlack[i] >> shift) & 0xFF;
            const int light = (onWhite[i] >> shift) & 0xFF;
            alpha = std::min(alpha, 255 - std::max(light - dark, 0));
        }
        for (int shift : {0, 8, 16}) {
            const int dark = static_cast<int>((onBlack[i] >> shift) & 0xFF);
            merged |= static_cast<std::uint32_t>(std::min(dark, alpha)) << shift;
        }
        onWhite[i] = merged | static_cast<std::uint32_t>(alpha) << 24;
    }
}

}  // namespace

Picture::Picture(Dib raster) : size_(raster.size()) { content_ = std::move(raster); }

Picture::Picture(OwnedIcon icon, picture::Size size) : content_(std::move(icon)), size_(size) {}

Picture::Picture(OwnedEnhMetaFile metafile, picture::Size size)
    : content_(std::move(metafile)), size_(size) {}

Picture::Picture(JpegFile jpeg, picture::Size size) : content_(std::move(jpeg)), size_(size) {}

Picture Picture::load(const std::filesystem::path& path) {
    const auto type = glimmer::pictureTypeFromExtension(path.extension().string());
    if (!type) throw picture::PictureError("not a picture type: " + path.extension().string());
    return decode(*type, readPictureFile(path));
}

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
void Picture::renderPart(const picture::DecodePlan& plan, Dib& target) const {
    if (const auto* jpeg = std::get_if<JpegFile>(&content_)) {
        decodeJpegPart(jpeg->bytes, plan, target);
        target.setOpaque(true);
        return;
    }
    if (const auto* raster = std::get_if<Dib>(&content_)) {
        for (int y = 0; y < plan.output.height; ++y) {
            const std::uint32_t* from = raster->row(plan.part.top + y) + plan.part.left;
            std::copy(from, from + plan.output.width, target.row(y));
        }
        target.setOpaque(raster->opaque());
        return;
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
}

}  // namespace ui
