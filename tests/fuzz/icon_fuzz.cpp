// Icon files: the directory, every entry and every image's own header.
#include "tests/fuzz/picture_target.h"
#include "ui/picture_checks/icon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::runPictureCheck(data, size, ui::checkIconFile);
}
