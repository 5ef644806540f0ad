// Reading the saver's own file by range: the package blocks reach their decoders and the
// media player through temporary files that carry the block's own extension, because
// both choose by the file name. Only the range a step needs is ever read.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/byte_source.h"
#include "common/result.h"
#include "ui/handles.h"
#include "ui/picture.h"

namespace saver {

// A loading step that cannot go on; the text says which and why.
class LoadFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
T Take(glimmer::Result<T> result) {
    if (!result) throw LoadFailure(result.error().message());
    return std::move(result.value());
}

std::unique_ptr<glimmer::FileSource> OpenOwnFile(const std::wstring& path);

// Copies `block` of `file` into `path`, creating or overwriting it. The file is deleted
// again when the result is let go of, also when writing fails half-way.
ui::TemporaryFile ExtractBlock(const glimmer::ByteSource& file, glimmer::Block block,
                           std::filesystem::path path, std::string_view what);

// Decodes a picture block through `path`, whose extension chooses the decoder, and
// deletes the file. A block whose extension names no picture type is not written.
ui::Picture LoadPictureBlock(const glimmer::ByteSource& file, glimmer::Block block,
                             const std::filesystem::path& path, std::string_view what);

}  // namespace saver
