// A picture file told from as few of its bytes as its kind allows: its first bytes where
// they hold all the checks need (a JPEG's header, an uncompressed bitmap), otherwise all
// of it. Adding a picture and preparing a saver describe a file the same way, so what
// the author was shown is what the save finds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "authoring/input_description.h"
#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

// Enough for the header of almost every photo: its EXIF segment holds at most 64 KiB. A
// JPEG with a longer header is read whole to be described.
inline constexpr std::uint64_t kHeadBytes = 128 * 1024;

struct PictureHead {
    std::string name;  // that refusals give
    std::unique_ptr<glimmer::FileSource> file;
    std::vector<std::uint8_t> bytes;  // the first kHeadBytes, or the whole file once read

    std::uint64_t size() const { return file->size(); }
    bool whole() const { return bytes.size() == size(); }
};

// Refused, under `name`, as openPictureFile refuses, and for a file that cannot be read.
glimmer::Result<PictureHead> readPictureHead(const std::filesystem::path& path,
                                             const std::string& name);

// The description of a file larger than its head, told from the head alone; nothing
// when the whole file must be described.
std::optional<InputDescription> describeHead(const PictureHead& head);

// Reads the rest of the file into `head.bytes` and describes it whole.
glimmer::Result<InputDescription> describeWhole(PictureHead& head);

}  // namespace authoring
