/*
 * Writes each block to a numbered file in a folder of its own, made on the first store and deleted
 * with its contents by the destructor.
 */
#include "authoring/spool.h"

#include <random>
#include <string>
#include <system_error>

#include "authoring/utf8_path.h"
#include "common/byte_source.h"

namespace authoring {

Spool::~Spool() {
    if (folder_.empty()) return;
    std::error_code ec;
    // With the error code given, a file that cannot be removed does not make the destructor throw.
    std::filesystem::remove_all(folder_, ec);
}

glimmer::Result<std::filesystem::path> Spool::store(std::span<const std::uint8_t> bytes) {
    auto refuse = [&](const std::string& why) {
        return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt,
                                  utf8FromPath(parent_.empty() ? "." : parent_), why);
    };
    if (folder_.empty()) {
        std::random_device random;
        std::filesystem::path folder = parent_.empty() ? "." : parent_;
        folder /= ".glimmerpack-" + std::to_string(random() % 1000000) + ".parts";
        std::error_code ec;
        // False also for a folder that already exists, so two spools never share one. folder_ is
        // set only after success, so the destructor leaves a folder made by others alone.
        if (!std::filesystem::create_directory(folder, ec))
            return refuse("cannot create a folder for converted pictures");
        folder_ = std::move(folder);
    }
    const std::filesystem::path file = folder_ / (std::to_string(++stored_) + ".jpg");
    auto sink = glimmer::FileSink::createNew(file);
    if (!sink) return refuse("cannot write a converted picture");
    if (glimmer::Status s = (*sink)->write(bytes); !s) return s.error();
    if (glimmer::Status s = (*sink)->close(); !s) return s.error();
    return file;
}

}  // namespace authoring
