/*
 * Reads the file and describes its bytes, returning early on either failure; the description is
 * taken before the bytes are moved into the result.
 */
#include "studio/logic/picture_file.h"

#include "authoring/picture_file.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"

namespace studio {

glimmer::Result<PictureFile> readPicture(const std::filesystem::path& file) {
    const std::string name = authoring::utf8FromPath(file.filename());
    auto bytes = authoring::readPictureFile(file, name);
    if (!bytes) return bytes.error();
    auto input = authoring::describeInput(*bytes);
    // describeInput is given only the bytes, so the file's name is joined to its message here.
    if (!input) return authoring::refusal(name, input.error().message());
    return PictureFile{std::move(*bytes), *input};
}

}  // namespace studio
