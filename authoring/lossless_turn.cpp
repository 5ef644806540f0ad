#include "authoring/lossless_turn.h"

#include <turbojpeg.h>

#include <memory>

namespace authoring {
namespace {

// Which edges must end on an MCU boundary for each orientation: the ones a partial MCU
// would leave the right and bottom edges through.
struct Turn {
    int operation;
    bool wholeColumns;  // the width is whole MCUs
    bool wholeRows;     // the height is whole MCUs
};

Turn turnFor(picture::Orientation orientation) {
    using picture::Orientation;
    switch (orientation) {
        case Orientation::Mirrored:
            return {TJXOP_HFLIP, true, false};
        case Orientation::Turned180:
            return {TJXOP_ROT180, true, true};
        case Orientation::MirroredUpsideDown:
            return {TJXOP_VFLIP, false, true};
        case Orientation::Transposed:
            return {TJXOP_TRANSPOSE, false, false};
        case Orientation::TurnedRight:
            return {TJXOP_ROT90, false, true};
        case Orientation::Transversed:
            return {TJXOP_TRANSVERSE, true, true};
        case Orientation::TurnedLeft:
            return {TJXOP_ROT270, true, false};
        case Orientation::Upright:
            break;
    }
    return {TJXOP_NONE, false, false};
}

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

}  // namespace

bool turnsWithoutLoss(picture::Size size, picture::Size mcu, picture::Orientation orientation) {
    const Turn turn = turnFor(orientation);
    return (!turn.wholeColumns || size.width % mcu.width == 0) &&
           (!turn.wholeRows || size.height % mcu.height == 0);
}

std::optional<std::vector<std::uint8_t>> turnLosslessly(std::span<const std::uint8_t> jpeg,
                                                        picture::Orientation orientation) {
    Handle handle(tjInitTransform());
    if (!handle) return std::nullopt;
    auto* bytes = const_cast<unsigned char*>(jpeg.data());  // read only, whatever the type says
    const auto size = static_cast<unsigned long>(jpeg.size());
    int width = 0, height = 0, sampling = 0, colours = 0;
    if (tjDecompressHeader3(handle.get(), bytes, size, &width, &height, &sampling, &colours) != 0)
        return std::nullopt;
    // The transform writes an Adobe segment for ink of its own, which would make plain
    // CMYK read as inverted: such photos are decoded and encoded as RGB instead.
    if (colours == TJCS_CMYK || colours == TJCS_YCCK) return std::nullopt;
    if (sampling < 0 || sampling >= TJ_NUMSAMP ||
        !turnsWithoutLoss({width, height}, {tjMCUWidth[sampling], tjMCUHeight[sampling]},
                          orientation))
        return std::nullopt;
    tjtransform transform{};
    transform.op = turnFor(orientation).operation;
    transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // A warning (damaged data) fails too: the re-encoding decoder judges such a file.
    const bool turned =
        tjTransform(handle.get(), bytes, size, 1, &out, &outSize, &transform, 0) == 0;
    std::optional<std::vector<std::uint8_t>> result;
    if (turned) result.emplace(out, out + outSize);
    tjFree(out);
    return result;
}

}  // namespace authoring
