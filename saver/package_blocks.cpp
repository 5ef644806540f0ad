#include "saver/package_blocks.h"

#include "common/block_types.h"

namespace saver {

std::unique_ptr<glimmer::FileSource> OpenOwnFile(const std::wstring& path) {
    return Take(glimmer::FileSource::open(std::filesystem::path(path)));
}

ui::TemporaryFile ExtractBlock(const glimmer::ByteSource& file, glimmer::Block block,
                           std::filesystem::path path, std::string_view what) {
    ui::TemporaryFile extracted(std::move(path));
    auto sink = Take(glimmer::FileSink::create(extracted.path()));
    if (auto copied = glimmer::copyRange(file, block, *sink, what); !copied)
        throw LoadFailure(copied.error().message());
    if (auto closed = sink->close(); !closed) throw LoadFailure(closed.error().message());
    return extracted;
}

ui::Picture LoadPictureBlock(const glimmer::ByteSource& file, glimmer::Block block,
                             const std::filesystem::path& path, std::string_view what) {
    if (!glimmer::pictureTypeFromExtension(path.extension().string()))
        throw LoadFailure(std::string(what) + ": not a picture type");
    const ui::TemporaryFile extracted = ExtractBlock(file, block, path, what);
    return ui::Picture::load(extracted.path());
}

}  // namespace saver
