#include "setup/package_check.h"

#include <filesystem>

namespace setup {

glimmer::Result<glimmer::SetupTrailer> ReadOwnPackage(const std::wstring& executable) {
    auto file = glimmer::FileSource::open(std::filesystem::path(executable));
    if (!file) return file.error();
    auto header = glimmer::readSetupHeader(**file);
    if (!header) return header.error();
    return header->trailer;
}

}  // namespace setup
