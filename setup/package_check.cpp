/*
 * Opens the given executable and reads the setup header from it; a failure of either step is
 * returned.
 */
#include "setup/package_check.h"

#include <filesystem>

namespace setup {

glimmer::Result<glimmer::SetupHeader> readOwnPackage(const std::wstring& executable) {
    auto file = glimmer::FileSource::open(std::filesystem::path(executable));
    if (!file) return file.error();
    return glimmer::readSetupHeader(**file);
}

}  // namespace setup
