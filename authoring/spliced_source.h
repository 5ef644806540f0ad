// Chosen ranges of a source, back to back, seen as a source of its own: a JPEG copied
// without some of its segments is read straight from its file, never held in memory.
#pragma once

#include <memory>
#include <vector>

#include "common/byte_source.h"

namespace authoring {

class SplicedSource final : public glimmer::ByteSource {
  public:
    // Each range must lie inside `inner`.
    SplicedSource(std::unique_ptr<glimmer::ByteSource> inner, std::vector<glimmer::Block> ranges);
    std::uint64_t size() const override { return size_; }

  private:
    glimmer::Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                               std::string_view what) const override;

    std::unique_ptr<glimmer::ByteSource> inner_;
    std::vector<glimmer::Block> ranges_;
    std::vector<std::uint64_t> starts_;  // where each range starts in this source
    std::uint64_t size_ = 0;
};

}  // namespace authoring
