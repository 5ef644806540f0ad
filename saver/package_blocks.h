// Reading the saver's own file by range: the package blocks reach their decoders and the
// media player through temporary files that carry the block's own extension, because
// both choose by the file name. Only the range a step needs is ever read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "common/byte_source.h"
#include "common/result.h"
#include "common/saver_package.h"
#include "ui/handles.h"
#include "ui/picture.h"

namespace saver {

// The saver's own file as loading found it: its path, opened anew for every picture, the
// header read from it, and the temporary folder (with its trailing backslash) that its
// blocks pass through, under names of this process's own.
struct OwnFile {
    std::filesystem::path path;
    glimmer::SaverHeader header;
    std::wstring temporaryFolder;
    std::uint32_t processId = ::GetCurrentProcessId();

    // The folder's file `base` ("SSIMG", "SSBG", "SSSND") of this process, with the
    // block's extension.
    std::filesystem::path temporaryPath(const wchar_t* base, std::string_view ext) const;

    // Held while a block goes through a temporary name: the window's thread and the one
    // preparing pictures extract through the same names, one at a time.
    [[nodiscard]] std::scoped_lock<std::mutex> takeTurnOnTemporaryNames() const;
    // Shared by the copies of one file, which all use its names.
    std::shared_ptr<std::mutex> temporaryNames = std::make_shared<std::mutex>();
};

// Copies `block` of `file` into `path`, creating or overwriting it. The file is deleted
// again when the result is let go of, also when writing fails half-way.
glimmer::Result<ui::TemporaryFile> extractBlock(const glimmer::ByteSource& file,
                                                glimmer::Block block, std::filesystem::path path,
                                                std::string_view what);

// Decodes a picture block through `path`, whose extension chooses the decoder, and
// deletes the file. A block whose extension names no picture type is not written; it and
// damaged data are refused.
glimmer::Result<ui::Picture> loadPictureBlock(const glimmer::ByteSource& file, glimmer::Block block,
                                              const std::filesystem::path& path,
                                              std::string_view what);

}  // namespace saver
