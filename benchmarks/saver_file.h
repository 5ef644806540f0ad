// Saver files for the benchmarks that run the real saver.
#pragma once

#include <filesystem>

#include "common/saver_package.h"

namespace bench {

// Writes `saver` with `content` appended to `out`; throws what fails.
void writeSaverFile(const std::filesystem::path& saver, const glimmer::SaverContent& content,
                    const std::filesystem::path& out);

}  // namespace bench
