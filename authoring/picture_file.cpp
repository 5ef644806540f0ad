/*
 * Opens a picture file and judges it by its size alone before any content is read. readPictureFile
 * goes through openPictureFile, so its one allocation is bounded by the same limit, and both word
 * their refusals under the caller's `name`.
 */
#include "authoring/picture_file.h"

#include "authoring/refusal.h"
#include "picture/picture_size.h"

namespace authoring {

glimmer::Result<std::unique_ptr<glimmer::FileSource>> openPictureFile(
    const std::filesystem::path& path, const std::string& name) {
    auto file = glimmer::FileSource::open(path);
    if (!file) return refusal(name, "cannot read this file");
    const std::uint64_t size = (*file)->size();
    if (size == 0) return refusal(name, "empty file");
    // A file of exactly kMaxPictureFileBytes is still accepted.
    if (size > picture::kMaxPictureFileBytes)
        return refusal(name, std::to_string(size) + " bytes, more than a picture may have");
    return file;
}

glimmer::Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& path,
                                                           const std::string& name) {
    auto file = openPictureFile(path, name);
    if (!file) return file.error();
    auto bytes = glimmer::readBlock(**file, {0, (*file)->size()}, "picture");
    if (!bytes) return refusal(name, "cannot read this file");
    return bytes;
}

}  // namespace authoring
