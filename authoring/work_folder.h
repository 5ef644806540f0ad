// A folder of one's own under a parent (the temporary directory): made with a name no
// other folder there has, removed with everything in it when its owner goes.
#pragma once

#include <filesystem>
#include <memory>

#include "common/result.h"

namespace authoring {

class WorkFolder {
  public:
    static glimmer::Result<std::unique_ptr<WorkFolder>> create(const std::filesystem::path& parent);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    explicit WorkFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace authoring
