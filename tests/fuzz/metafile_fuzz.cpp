// The record walkers of both metafile kinds, on every input.
#include "tests/fuzz/picture_target.h"
#include "ui/picture_checks/enhanced_metafile.h"
#include "ui/picture_checks/windows_metafile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runPictureCheck(data, size, ui::checkWindowsMetafile);
    return fuzz::runPictureCheck(data, size, ui::checkEnhancedMetafile);
}
