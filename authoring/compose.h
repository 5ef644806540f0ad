// Composing saver and installer files from their documents, in two steps: prepare
// checks everything and turns each file into the block it becomes; write streams the
// file out through a temporary file, so that the target changes only when complete.
// Between the two a caller may open the bare executable image and size its progress.
// Each step stops soon after `stop` is requested, with a Cancelled error: a picture
// being converted is finished first, a file being written stops at its next chunk.
// A stopped write leaves the target as it was and removes its temporary file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>

#include "authoring/documents.h"
#include "authoring/picture_block.h"
#include "authoring/spool.h"
#include "common/byte_source.h"
#include "common/result.h"
#include "common/saver_package.h"

namespace authoring {

// A saver's settings and blocks, every one checked; converted pictures wait in the spool.
struct PreparedSaver {
    glimmer::SaverContent content;
    std::unique_ptr<Spool> spool;
    std::vector<PictureReport> reports;  // the pictures', then the background's
};

// Pictures and the background are converted one after the other, each written to a
// spool folder made in `spoolParent` (the output's folder: the same disk) before the
// next is read. `progress` is told once for each picture taken, the background last, with
// the bytes of the picture files taken so far.
glimmer::Result<PreparedSaver> prepareSaver(const SaverDocument& document,
                                            const std::filesystem::path& spoolParent,
                                            const glimmer::ProgressFn& progress = {},
                                            std::stop_token stop = {});

// The bytes of the document's picture files and background, as prepareSaver counts them
// (a file that cannot be read counts 0).
std::uint64_t pictureFileBytes(const SaverDocument& document);

// The size of the file that writeSaver makes with an image of `imageSize` bytes.
glimmer::Result<std::uint64_t> saverFileSize(const PreparedSaver& saver, std::uint64_t imageSize);

glimmer::Status writeSaver(const PreparedSaver& saver, const glimmer::ByteSource& image,
                           const std::filesystem::path& output,
                           const glimmer::ProgressFn& progress = {}, std::stop_token stop = {});

// An installer's saver file, checked to be one, with the name and title it stores.
struct PreparedSetup {
    std::unique_ptr<glimmer::ByteSource> saver;
    std::string fileName;  // in the code page
    std::string title;     // in the code page
};

glimmer::Result<PreparedSetup> prepareSetup(const SetupDocument& document);

std::uint64_t setupFileSize(const PreparedSetup& setup, std::uint64_t imageSize);

glimmer::Status writeSetup(const PreparedSetup& setup, const glimmer::ByteSource& image,
                           const std::filesystem::path& output,
                           const glimmer::ProgressFn& progress = {}, std::stop_token stop = {});

}  // namespace authoring
