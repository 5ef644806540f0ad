#include "authoring/bare_image.h"

#include <algorithm>

#include "common/pe_headers.h"

namespace authoring {

glimmer::Result<std::unique_ptr<BareImage>> BareImage::open(
    std::unique_ptr<glimmer::ByteSource> file) {
    const std::uint64_t size = file->size();
    // Headers that cannot be read are no signature's: the image is taken as it is.
    auto headers = glimmer::readPeHeaders(*file);
    if (headers && *headers) {
        const glimmer::PeHeaders& pe = **headers;
        const glimmer::DataDirectory security = pe.directory(glimmer::kSecurityDirectory);
        // Only a table that ends the file is a signature to leave out.
        if (security.size != 0 && std::uint64_t{security.address} + security.size == size) {
            std::vector<glimmer::Block> zeroed = {
                {pe.directoryEntryOffset(glimmer::kSecurityDirectory),
                 glimmer::kDataDirectoryEntrySize},
                {pe.checksumOffset, 4}};
            return std::unique_ptr<BareImage>(
                new BareImage(std::move(file), security.address, std::move(zeroed)));
        }
    }
    return std::unique_ptr<BareImage>(new BareImage(std::move(file), size, {}));
}

glimmer::Status BareImage::readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                                      std::string_view what) const {
    if (glimmer::Status s = file_->read(offset, out, what); !s) return s;
    for (const glimmer::Block& block : zeroed_) {
        const std::uint64_t from = std::max(offset, block.offset);
        const std::uint64_t to = std::min(offset + out.size(), block.offset + block.size);
        for (std::uint64_t at = from; at < to; ++at) out[at - offset] = 0;
    }
    return {};
}

}  // namespace authoring
