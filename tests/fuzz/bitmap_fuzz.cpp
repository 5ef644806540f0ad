// Bitmap files: the file header, the bitmap header, the colour table and the pixels or
// run-length data against the file.
#include "picture/bitmap_file.h"
#include "tests/fuzz/picture_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runPictureCheck(data, size, picture::checkBitmapFile);
}
