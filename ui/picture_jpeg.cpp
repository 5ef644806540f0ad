// JPEG: only the header is checked here; the pixels are decoded when the picture is
// rendered, at the scale and to the part that is shown, turned upright.
#include "picture/exif_reader.h"
#include "picture/jpeg_reader.h"
#include "ui/picture.h"
#include "ui/picture_decoders.h"

namespace ui {

glimmer::Result<Picture> decodeJpeg(std::vector<std::uint8_t> file) {
    const auto header = picture::checkJpegFile(file);
    if (!header) return header.error();
    const picture::Orientation orientation = picture::jpegOrientation(file);
    return Picture(JpegFile{std::move(file), orientation},
                   picture::shownSize(header->size, orientation));
}

}  // namespace ui
