// One picture file made into the block a saver stores: the file itself, streamed when the
// saver is written, where the saver shows its kind; otherwise a JPEG converted from it
// and kept in the spool. Only one picture's file and pixels are in memory at a time.
#pragma once

#include <filesystem>

#include "authoring/photo_conversion.h"
#include "authoring/spool.h"
#include "common/result.h"
#include "common/saver_package.h"

namespace authoring {

// Refused in one sentence that names the file.
glimmer::Result<glimmer::BlockInput> pictureBlock(const std::filesystem::path& file,
                                                  const ConversionSettings& settings,
                                                  Spool& spool);

}  // namespace authoring
