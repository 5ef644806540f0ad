// EXIF data of a JPEG: the marker walk that finds its segment, and the walk of the TIFF
// data through its IFDs. The input is taken both as a JPEG and as TIFF data. A range the
// reader reports must lie within what it read.
#include <cstdint>
#include <cstdlib>

#include "picture/exif_reader.h"
#include "tests/fuzz/picture_target.h"

namespace {

void requireInside(const picture::ByteRange& range, std::size_t size) {
    if (range.offset > size || range.size > size - range.offset) std::abort();
}

glimmer::Status readTiff(picture::FileBytes data) {
    const auto info = picture::readExif(data);
    if (!info) return info.error();
    if (info->orientationValue) requireInside(*info->orientationValue, data.size());
    if (info->thumbnail) requireInside(*info->thumbnail, data.size());
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runPictureCheck(data, size, [](picture::FileBytes file) -> glimmer::Status {
        const auto found = picture::findExifData(file);
        if (!found) return found.error();
        if (!*found) return {};
        requireInside(**found, file.size());
        return readTiff(file.subspan((*found)->offset, (*found)->size));
    });
    picture::jpegOrientation(picture::FileBytes(data, size));
    return fuzz::runPictureCheck(data, size, readTiff);
}
