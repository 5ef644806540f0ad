// Bitmap files: the file header, the bitmap header, the colour table and the pixels or
// run-length data against the file.
#include "tests/fuzz/picture_target.h"
#include "ui/picture_checks/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runPictureCheck(data, size, ui::checkBitmapFile);
}
