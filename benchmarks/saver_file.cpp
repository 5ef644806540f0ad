/*
 * Opens the saver and the output file, has glimmer::writeSaverFile combine them with the content,
 * and turns each failed result into a std::runtime_error.
 */
#include "benchmarks/saver_file.h"

#include <stdexcept>

namespace bench {

void writeSaverFile(const std::filesystem::path& saver, const glimmer::SaverContent& content,
                    const std::filesystem::path& out) {
    auto image = glimmer::FileSource::open(saver);
    auto sink = glimmer::FileSink::create(out);
    if (!image || !sink) throw std::runtime_error("cannot open the saver or the package");
    if (auto written = glimmer::writeSaverFile(**sink, **image, content); !written)
        throw std::runtime_error(written.error().message());
    // Closed by hand, so that an error reported only on closing still reaches the caller.
    if (auto closed = (*sink)->close(); !closed) throw std::runtime_error(closed.error().message());
}

}  // namespace bench
