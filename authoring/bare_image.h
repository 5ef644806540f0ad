// The program image a package is appended to. A signed image is taken without its
// signature: the signature could not cover the package appended to it, and signing
// tools refuse a file whose certificate table is not at its end, so the composed file
// could not be signed. The maker signs the composed file instead.
#pragma once

#include <memory>
#include <vector>

#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

class BareImage final : public glimmer::ByteSource {
  public:
    static glimmer::Result<std::unique_ptr<BareImage>> open(
        std::unique_ptr<glimmer::ByteSource> file);
    std::uint64_t size() const override { return size_; }
    bool signatureLeftOut() const { return !zeroed_.empty(); }

  private:
    BareImage(std::unique_ptr<glimmer::ByteSource> file, std::uint64_t size,
              std::vector<glimmer::Block> zeroed)
        : file_(std::move(file)), size_(size), zeroed_(std::move(zeroed)) {}
    glimmer::Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                               std::string_view what) const override;

    std::unique_ptr<glimmer::ByteSource> file_;
    std::uint64_t size_;
    // Read as zeros once the signature is left out: the security directory's entry and
    // the checksum that signing set (0 is "no checksum").
    std::vector<glimmer::Block> zeroed_;
};

}  // namespace authoring
