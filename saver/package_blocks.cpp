/*
 * Copies a block of the package into a temporary file and, for a picture, decodes it from there.
 * Neither extractBlock nor loadPictureBlock takes the lock on the names, so a caller whose thread
 * shares them holds takeTurnOnTemporaryNames around the call.
 */
#include "saver/package_blocks.h"

#include "common/block_types.h"
#include "saver/logic/temporary_name.h"
#include "ui/text.h"

namespace saver {

std::filesystem::path OwnFile::temporaryPath(const wchar_t* base, std::string_view ext) const {
    return std::filesystem::path(temporaryFolder +
                                 temporaryFileName(base, processId, ui::widenAnsi(ext)));
}

std::scoped_lock<std::mutex> OwnFile::takeTurnOnTemporaryNames() const {
    // The lock cannot be moved: it is built directly in the caller's variable and is released when
    // that goes out of scope.
    return std::scoped_lock(*temporaryNames);
}

glimmer::Result<ui::TemporaryFile> extractBlock(const glimmer::ByteSource& file,
                                                glimmer::Block block, std::filesystem::path path,
                                                std::string_view what) {
    ui::TemporaryFile extracted(std::move(path));
    auto sink = glimmer::FileSink::create(extracted.path());
    if (!sink) return sink.error();
    if (auto copied = glimmer::copyRange(file, block, **sink, what); !copied) return copied.error();
    // Closed explicitly, so that a failure to finish the file is returned instead of a path to
    // incomplete data.
    if (auto closed = (*sink)->close(); !closed) return closed.error();
    return extracted;
}

glimmer::Result<ui::Picture> loadPictureBlock(const glimmer::ByteSource& file, glimmer::Block block,
                                              const std::filesystem::path& path,
                                              std::string_view what) {
    if (!glimmer::pictureTypeFromExtension(path.extension().string()))
        return glimmer::makeError(glimmer::ErrorKind::BadPicture, block.offset, std::string(what),
                                  "not a picture type");
    // Held in a local so that the file still exists while load reads it.
    const auto extracted = extractBlock(file, block, path, what);
    if (!extracted) return extracted.error();
    return ui::Picture::load(extracted->path());
}

}  // namespace saver
