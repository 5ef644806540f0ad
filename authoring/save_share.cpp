/*
 * Divides the progress of a save between preparing pictures and writing the file, in proportion to
 * their bytes. convertedBytes weighs each input, the constructor adds the weights up, and then
 * prepared() climbs from 0 to the preparing share and written() from there to 1.
 */
#include "authoring/save_share.h"

#include <algorithm>

#include "authoring/jpeg_photo.h"

namespace authoring {

std::uint64_t convertedBytes(const InputDescription& input, std::uint64_t bytes,
                             const PhotoOptions& photo) {
    if (input.mustConvert) return bytes;
    if (input.kind != InputKind::Jpeg || !input.size) return 0;
    const auto way =
        jpegWay(picture::shownSize(*input.size, input.orientation), input.orientation, photo);
    // Ways that do not scale or turn the photo weigh nothing.
    return way == JpegWay::Scaled || way == JpegWay::Turned ? bytes : 0;
}

SaveShare::SaveShare(const std::vector<std::uint64_t>& converted, std::uint64_t written)
    : convertedBefore_{0} {
    // Running totals: {100, 300} gives {0, 100, 400}. With 400 bytes to write, the share is 0.5,
    // prepared(1) is 0.125 and written(200, 400) is 0.75.
    for (std::uint64_t bytes : converted)
        convertedBefore_.push_back(convertedBefore_.back() + bytes);
    const auto preparing = static_cast<double>(convertedBefore_.back());
    const double all = preparing + static_cast<double>(written);
    prepareShare_ = all > 0 ? preparing / all : 0;
}

double SaveShare::prepared(std::size_t taken) const {
    const std::uint64_t total = convertedBefore_.back();
    if (total == 0) return 0;
    const std::uint64_t done = convertedBefore_[std::min(taken, convertedBefore_.size() - 1)];
    return prepareShare_ * static_cast<double>(done) / static_cast<double>(total);
}

double SaveShare::written(std::uint64_t done, std::uint64_t total) const {
    // With nothing to write, this part counts as done.
    const double part =
        total > 0 ? static_cast<double>(std::min(done, total)) / static_cast<double>(total) : 1;
    return prepareShare_ + (1 - prepareShare_) * part;
}

}  // namespace authoring
