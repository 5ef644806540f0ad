/*
 * Holds a stdio file so that one object closes it once: a move empties its source, and an empty
 * owner closes nothing.
 */
#include "common/owned_c_file.h"

#include <cstring>
#include <string>
#include <utility>

namespace glimmer {

OwnedCFile OwnedCFile::open(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::strlen(mode));
    return OwnedCFile(_wfopen(path.c_str(), wideMode.c_str()));
#else
    return OwnedCFile(std::fopen(path.c_str(), mode));
#endif
}

OwnedCFile::~OwnedCFile() {
    if (file_) std::fclose(file_);
}

OwnedCFile::OwnedCFile(OwnedCFile&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}

OwnedCFile& OwnedCFile::operator=(OwnedCFile&& other) noexcept {
    // Without this test a self-move would close the file and keep the dangling pointer.
    if (this != &other) {
        if (file_) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
}

bool OwnedCFile::close() {
    // Detached first, so the destructor finds nothing left to close, even after a failure.
    std::FILE* file = std::exchange(file_, nullptr);
    if (!file) return true;
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return flushed && closed;
}

}  // namespace glimmer
