/*
 * Maps reads of the joined ranges onto the inner source, using a running sum of range sizes to
 * find where each begins.
 */
#include "authoring/spliced_source.h"

#include <algorithm>

namespace authoring {

SplicedSource::SplicedSource(std::unique_ptr<glimmer::ByteSource> inner,
                             std::vector<glimmer::Block> ranges)
    : inner_(std::move(inner)), ranges_(std::move(ranges)) {
    for (const glimmer::Block& range : ranges_) {
        // Sizes 10, 0 and 5 give starts 0, 10 and 10 and a total of 15.
        starts_.push_back(size_);
        size_ += range.size;
    }
}

glimmer::Status SplicedSource::readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                                          std::string_view what) const {
    // The last range starting at or before `offset`; empty ranges share a start and are
    // passed over by the loop.
    auto i = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) -
                                      starts_.begin() - 1);
    // Only the first range can be entered past its start. With sizes 10, 0 and 5, 4 bytes from
    // offset 8 take 2, 0 and 2. The request must lie inside size_, as the loop does not check `i`.
    while (!out.empty()) {
        const glimmer::Block& range = ranges_[i];
        const std::uint64_t within = offset - starts_[i];
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), range.size - within));
        if (glimmer::Status s = inner_->read(range.offset + within, out.first(n), what); !s)
            return s;
        out = out.subspan(n);
        offset += n;
        ++i;
    }
    return {};
}

}  // namespace authoring
