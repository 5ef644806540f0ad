// JPEG handling up to the bitmap: the checks, then libjpeg decoding whatever they let
// through as the saver shows it, stretched (scaled whole) and centred (cropped and
// skipped), turned as its EXIF orientation says, into a small box so that no input costs
// much memory.
#include <cstdint>
#include <vector>

#include "picture/decode_plan.h"
#include "picture/exif_reader.h"
#include "picture/jpeg_reader.h"
#include "picture/upright_decode.h"
#include "tests/fuzz/picture_target.h"

namespace {

glimmer::Status decodeShown(picture::FileBytes file, picture::Size stored, bool stretch) {
    const picture::Orientation orientation = picture::jpegOrientation(file);
    const picture::DecodePlan plan =
        picture::planDecode(picture::shownSize(stored, orientation), {{64, 48}, stretch}, true);
    auto reader = picture::JpegReader::open(file);
    if (!reader) return reader.error();
    const auto width = static_cast<std::size_t>(plan.output.width);
    std::vector<std::uint32_t> pixels(width * static_cast<std::size_t>(plan.output.height));
    return picture::decodeUpright(*reader, orientation, plan, pixels, width);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runPictureCheck(data, size, [](picture::FileBytes file) -> glimmer::Status {
        const auto header = picture::checkJpegFile(file);
        if (!header) return header.error();
        if (glimmer::Status stretched = decodeShown(file, header->size, true); !stretched)
            return stretched;
        return decodeShown(file, header->size, false);
    });
}
