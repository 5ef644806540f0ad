/*
 * Reads the start of a picture file and keeps the file open beside it, so that describeWhole can
 * fetch everything later without opening it again. Callers try describeHead first and turn to
 * describeWhole when it gives nothing.
 */
#include "authoring/picture_head.h"

#include <algorithm>

#include "authoring/picture_file.h"
#include "authoring/refusal.h"

namespace authoring {

glimmer::Result<PictureHead> readPictureHead(const std::filesystem::path& path,
                                             const std::string& name) {
    auto file = openPictureFile(path, name);
    if (!file) return file.error();
    // A file of 3,000,000 bytes gives 131,072 here; one of 40,000 is read completely, and whole()
    // is then true.
    auto bytes = glimmer::readBlock(**file, {0, std::min((*file)->size(), kHeadBytes)}, "picture");
    if (!bytes) return refusal(name, "cannot read this file");
    return PictureHead{name, std::move(*file), std::move(*bytes)};
}

std::optional<InputDescription> describeHead(const PictureHead& head) {
    if (head.whole()) return std::nullopt;
    return describeHead(head.bytes, head.size());
}

glimmer::Result<InputDescription> describeWhole(PictureHead& head) {
    if (!head.whole()) {
        // Reads again from offset 0 and replaces the head, after which whole() holds.
        auto bytes = glimmer::readBlock(*head.file, {0, head.size()}, "picture");
        if (!bytes) return refusal(head.name, "cannot read this file");
        head.bytes = std::move(*bytes);
    }
    auto description = describeInput(head.bytes);
    if (!description) return refusal(head.name, description.error().message());
    return description;
}

}  // namespace authoring
