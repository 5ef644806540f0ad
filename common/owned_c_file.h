// The one owner of a C stdio file (FILE*), as ui::OwnedFile is of a Win32 file handle:
// closed when the owner goes, or earlier by close(), which reports whether the buffered
// bytes reached the file.
#pragma once

#include <cstdio>
#include <filesystem>

namespace glimmer {

class OwnedCFile {
  public:
    // Opens with the wide-character API on Windows, so that any name works. Empty when
    // the file cannot be opened.
    static OwnedCFile open(const std::filesystem::path& path, const char* mode);

    OwnedCFile() = default;
    ~OwnedCFile();
    OwnedCFile(OwnedCFile&& other) noexcept;
    OwnedCFile& operator=(OwnedCFile&& other) noexcept;
    OwnedCFile(const OwnedCFile&) = delete;
    OwnedCFile& operator=(const OwnedCFile&) = delete;

    explicit operator bool() const { return file_ != nullptr; }
    std::FILE* get() const { return file_; }

    // Flushes and closes; false when either failed. The owner is empty afterwards.
    bool close();

  private:
    explicit OwnedCFile(std::FILE* file) : file_(file) {}
    std::FILE* file_ = nullptr;
};

}  // namespace glimmer
