// JPEG: only the header is checked when the picture is made; the pixels are decoded when
// it is rendered, at the scale and to the part that is shown, turned upright.
#include <cstdint>

#include "picture/area_scale.h"
#include "picture/exif_reader.h"
#include "picture/jpeg_reader.h"
#include "picture/upright_decode.h"
#include "ui/picture.h"
#include "ui/picture_decoders.h"

namespace ui {
namespace {

int below(int value, int to, int from) {
    return static_cast<int>(std::int64_t{value} * to / from);
}
int above(int value, int to, int from) {
    return static_cast<int>((std::int64_t{value} * to + from - 1) / from);
}

// Where `part` of a picture of `from` pixels lies in the same picture at `to` pixels,
// widened to whole pixels.
picture::Rect scaledPart(picture::Rect part, picture::Size from, picture::Size to) {
    return {below(part.left, to.width, from.width), below(part.top, to.height, from.height),
            above(part.right, to.width, from.width), above(part.bottom, to.height, from.height)};
}

// A JPEG shown at `size`, smaller than its own: decoded whole at the smallest eighth that
// still covers the size the plan asks for, and the plan's part scaled down from there by
// area averaging, as a copy stored at `size` would be shown.
glimmer::Status renderShrunk(picture::JpegReader& reader, picture::Orientation orientation,
                             picture::Size size, const picture::DecodePlan& plan, Dib& target) {
    const picture::Size own = picture::shownSize(reader.size(), orientation);
    const picture::Size wanted = picture::scaledSize(size, plan.eighths);
    int eighths = 8;
    while (eighths > 1) {
        const picture::Size smaller = picture::scaledSize(own, eighths - 1);
        if (smaller.width < wanted.width || smaller.height < wanted.height) break;
        --eighths;
    }
    const picture::DecodePlan whole{eighths, {0, 0, own.width, own.height},
                                    picture::scaledSize(own, eighths)};
    Dib decoded(whole.output.width, whole.output.height);
    if (!decoded)
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt, "picture",
                                  "no memory for the decoded picture");
    const auto stride = static_cast<std::size_t>(whole.output.width);
    if (glimmer::Status s = picture::decodeUpright(reader, orientation, whole, decoded.pixels(), stride);
        !s)
        return s;
    const picture::Rect from = scaledPart(plan.part, size, whole.output);
    const Dib& source = decoded;
    picture::scaleByArea({source.row(from.top) + from.left, {from.width(), from.height()},
                          whole.output.width},
                         pixelRows(target));
    target.setOpaque(true);
    return {};
}

}  // namespace

glimmer::Result<Picture> decodeJpeg(std::vector<std::uint8_t> file) {
    const auto header = picture::checkJpegFile(file);
    if (!header) return header.error();
    const picture::Orientation orientation = picture::jpegOrientation(file);
    return Picture(JpegFile{std::move(file), orientation},
                   picture::shownSize(header->size, orientation));
}

glimmer::Status renderJpeg(const JpegFile& jpeg, picture::Size size,
                           const picture::DecodePlan& plan, Dib& target) {
    auto reader = picture::JpegReader::open(jpeg.bytes);
    if (!reader) return reader.error();
    if (picture::shownSize(reader->size(), jpeg.orientation) != size)
        return renderShrunk(*reader, jpeg.orientation, size, plan, target);
    const auto stride = static_cast<std::size_t>(target.size().width);
    if (glimmer::Status decoded =
            picture::decodeUpright(*reader, jpeg.orientation, plan, target.pixels(), stride);
        !decoded)
        return decoded;
    target.setOpaque(true);
    return {};
}

}  // namespace ui
