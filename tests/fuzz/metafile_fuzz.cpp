// The record walkers of both metafile kinds, on every input.
#include "picture/enhanced_metafile.h"
#include "picture/windows_metafile.h"
#include "tests/fuzz/picture_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runPictureCheck(data, size, picture::checkWindowsMetafile);
    return fuzz::runPictureCheck(data, size, picture::checkEnhancedMetafile);
}
