// Icon files: the directory, every entry and every image's own header.
#include "picture/icon_file.h"
#include "tests/fuzz/picture_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runPictureCheck(data, size, picture::checkIconFile);
}
