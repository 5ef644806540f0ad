// Converted blocks wait on disk until the saver file is written: its directory needs every
// block's size before the first block, and holding them in memory would make memory grow
// with the folder of pictures. They go to a folder beside the output, made when the first
// block comes and removed with the spool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/result.h"

namespace authoring {

class Spool {
  public:
    explicit Spool(std::filesystem::path parent) : parent_(std::move(parent)) {}
    ~Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // The file the bytes were stored in.
    glimmer::Result<std::filesystem::path> store(std::span<const std::uint8_t> bytes);

  private:
    std::filesystem::path parent_;
    std::filesystem::path folder_;  // empty until the first block
    int stored_ = 0;
};

}  // namespace authoring
