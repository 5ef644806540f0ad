// Writing an extraction into its folder: never outside it, never over the files of an
// earlier extraction unless asked to, and all files or none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "authoring/extract.h"
#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

enum class EarlierFiles { Refuse, Replace };

// The names in `folder` that an extraction writes (extraction_names.h), sorted; none
// when the folder does not exist.
glimmer::Result<std::vector<std::string>> earlierExtractionFiles(
    const std::filesystem::path& folder);

// Creates `folder` where needed. A folder that holds files of an earlier extraction is
// refused, or, with Replace, those files are removed once the new ones are in place.
// Every file is written into a staging folder inside `folder` first and moved beside it
// only when all are complete, saver.ini last.
glimmer::Status writeExtraction(const glimmer::ByteSource& file, const Extraction& extraction,
                                const std::filesystem::path& folder, EarlierFiles earlier);

}  // namespace authoring
