// One picture file made into the block a saver stores: the file itself, streamed when the
// saver is written, where the saver shows its kind; otherwise a JPEG converted from it
// and kept in the spool. Only one picture's file and pixels are in memory at a time.
#pragma once

#include <filesystem>

#include "authoring/documents.h"
#include "authoring/personal_metadata.h"
#include "authoring/photo_conversion.h"
#include "authoring/spool.h"
#include "common/result.h"
#include "common/saver_package.h"

namespace authoring {

// What became of a picture on its way in, for the author's summary.
struct PictureReport {
    std::filesystem::path file;
    std::uint64_t bytesIn = 0;
    std::uint64_t bytesOut = 0;  // of the stored block
    bool converted = false;
    bool scaled = false;
    bool stripped = false;     // metadata was there and is not stored
    PersonalMetadata carried;  // what the stored picture tells of places and people
};

struct PictureBlock {
    glimmer::BlockInput block;
    PictureReport report;
};

// Refused in one sentence that names the file. `photo` says what happens to JPEGs and
// converted pictures beyond what the saver needs.
glimmer::Result<PictureBlock> pictureBlock(const std::filesystem::path& file,
                                           const ConversionSettings& settings,
                                           const PhotoOptions& photo, Spool& spool);

}  // namespace authoring
