/*
 * Makes a block that knows its size at once but touches its file only when opened. Opening reads
 * the whole file, checks the bytes and then serves those same bytes from memory, so what was
 * checked is what gets written.
 */
#include "authoring/late_checked_block.h"

#include <memory>

#include "authoring/input_description.h"
#include "authoring/refusal.h"
#include "authoring/utf8_path.h"

namespace authoring {

glimmer::BlockInput lateCheckedBlock(std::string ext, const std::filesystem::path& path,
                                     std::uint64_t size) {
    glimmer::BlockInput block{ext, size, {}};
    // Captured by value: the block can be opened long after the caller's path and extension are
    // gone.
    block.open = [ext, path, size]() -> glimmer::Result<std::unique_ptr<glimmer::ByteSource>> {
        const std::string name = utf8FromPath(path);
        auto file = glimmer::FileSource::open(path);
        if (!file) return refusal(name, "cannot read this file");
        // The block has already announced its size: a file added with 1000 bytes that now has 1001
        // would not match it.
        if ((*file)->size() != size) return refusal(name, "changed size while being packed");
        auto bytes = glimmer::readBlock(**file, {0, size}, "picture");
        if (!bytes) return refusal(name, "cannot read this file");
        auto description = describeInput(*bytes);
        if (!description) return refusal(name, description.error().message());
        // Another kind of picture put in its place since it was added.
        if (description->mustConvert) return refusal(name, "changed while being packed");
        return glimmer::memoryBlock(ext, std::move(*bytes)).open();
    };
    return block;
}

}  // namespace authoring
