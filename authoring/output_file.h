// An output file that appears only when complete: bytes go to a temporary file beside
// the target, renamed over it by commit(). Without commit the temporary file is
// removed and any earlier file of the target's name is left untouched.
#pragma once

#include <filesystem>
#include <memory>

#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

class OutputFile {
  public:
    static glimmer::Result<std::unique_ptr<OutputFile>> create(const std::filesystem::path& target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    glimmer::ByteSink& sink() { return *sink_; }
    glimmer::Status commit();
    const std::filesystem::path& temporaryPath() const { return temporary_; }

  private:
    OutputFile(std::filesystem::path target, std::filesystem::path temporary,
               std::unique_ptr<glimmer::FileSink> sink)
        : target_(std::move(target)), temporary_(std::move(temporary)), sink_(std::move(sink)) {}
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::unique_ptr<glimmer::FileSink> sink_;
    bool committed_ = false;
};

}  // namespace authoring
