/*
 * Writes under a temporary name and moves the finished file over the target. The caller creates
 * the object, fills its sink and calls commit last; whether commit succeeded decides if the
 * destructor deletes the temporary file.
 */
#include "authoring/output_file.h"

#include <random>
#include <system_error>

#include "authoring/utf8_path.h"

namespace authoring {

glimmer::Result<std::unique_ptr<OutputFile>> OutputFile::create(
    const std::filesystem::path& target) {
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, utf8FromPath(target),
                                  "is a directory");
    std::random_device random;
    std::filesystem::path temporary = target;
    // Appended to the full target path, so the file lies in the same folder and the rename need
    // not cross volumes: x.scr gives x.scr.glimmerpack-1234.tmp.
    temporary += ".glimmerpack-" + std::to_string(random() % 1000000) + ".tmp";
    auto sink = glimmer::FileSink::createNew(temporary);
    if (!sink)
        return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, utf8FromPath(target),
                                  "cannot create a file in its folder");
    return std::unique_ptr<OutputFile>(
        new OutputFile(target, std::move(temporary), std::move(sink.value())));
}

OutputFile::~OutputFile() {
    if (committed_) return;
    // Closed before the removal, since Windows does not normally delete a file that is still open.
    sink_.reset();
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
}

glimmer::Status OutputFile::commit() {
    // Closing comes first so that a failed last write is noticed while the target is still
    // untouched. After a failure here or in the rename, committed_ stays false and the destructor
    // cleans up.
    if (glimmer::Status s = sink_->close(); !s) return s;
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec)
        return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, utf8FromPath(target_),
                                  "cannot replace: " + ec.message());
    committed_ = true;
    return {};
}

}  // namespace authoring
