#include "studio/shown_picture.h"

#include <utility>

#include "authoring/compose_over.h"
#include "authoring/fit_size.h"
#include "authoring/photo_decoders.h"
#include "authoring/photo_fit.h"
#include "picture/exif_reader.h"
#include "studio/logic/picture_file.h"
#include "ui/picture_decoders.h"
#include "ui/thumbnail.h"

namespace studio {
namespace {

// Premultiplied BGRA, as the picture code draws; opaque for an RGB raster.
glimmer::Result<ui::Dib> dibFromRaster(const authoring::Raster& raster) {
    ui::Dib dib(raster.width, raster.height);
    if (!dib)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture",
                                  "no memory for the decoded picture");
    const bool alpha = raster.layout == authoring::PixelLayout::Rgba;
    const int channels = raster.channels();
    for (int y = 0; y < raster.height; ++y) {
        const std::uint8_t* in = raster.row(y);
        std::uint32_t* out = dib.row(y);
        for (int x = 0; x < raster.width; ++x, in += channels) {
            const unsigned a = alpha ? in[3] : 255;
            auto premultiplied = [a](unsigned c) { return (c * a + 127) / 255; };
            out[x] = a << 24 | premultiplied(in[0]) << 16 | premultiplied(in[1]) << 8 |
                     premultiplied(in[2]);
        }
    }
    dib.setOpaque(!alpha);
    return dib;
}

// A converted kind decoded by the authoring library, `prepare` applied to its pixels.
template <typename Decode, typename Prepare>
glimmer::Result<ui::Dib> decodeConverted(PictureFile file, Decode decode, Prepare prepare) {
    auto raster = decode(file.bytes);
    file.bytes = {};  // the pixels are all that is needed from here
    if (!raster) return raster.error();
    if (glimmer::Status prepared = prepare(*raster); !prepared) return prepared.error();
    return dibFromRaster(*raster);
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
    // The saver's own steps: composed over its gradient's start, then fitted.
    const auto* decoder = authoring::photoDecoder(file->input.kind);
    auto dib = decodeConverted(std::move(*file), decoder->decode, [&look](authoring::Raster& raster) {
        authoring::composeOver(raster, look.matte);
        return look.fit ? authoring::fitRaster(raster, *look.fit) : glimmer::Status{};
    });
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
    const auto* decoder = authoring::photoDecoder(file->input.kind);
    auto dib = decodeConverted(
        std::move(*file),
        [&](picture::FileBytes bytes) { return decoder->decodeForThumbnail(bytes, box); },
        [](authoring::Raster&) { return glimmer::Status{}; });
    if (!dib) return dib.error();
    return ui::makeThumbnail(ui::Picture(std::move(*dib)), box);
}

}  // namespace studio
