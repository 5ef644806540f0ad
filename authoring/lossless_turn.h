// Turning a JPEG upright without decoding it: libjpeg-turbo moves its compressed blocks.
// Whole MCUs (the blocks of one sampling unit, 8 or 16 pixels a side) can go anywhere; a
// partial one at the right or bottom edge cannot move to another edge, so a turn that
// would put it there is not done losslessly. Trimming it away instead would lose that
// strip of the picture: such a photo is re-encoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "picture/orientation.h"
#include "picture/rect.h"

namespace authoring {

// Whether `orientation` can be applied to a picture of `size` made of MCUs of `mcu`
// without losing a pixel.
bool turnsWithoutLoss(picture::Size size, picture::Size mcu, picture::Orientation orientation);

// `jpeg` turned upright, without its application segments and comments (the caller puts
// back what is to be carried). None when its size does not allow a lossless turn, when
// libjpeg-turbo cannot turn it cleanly (a sampling it does not know, damaged data) or when
// its colours are ink (CMYK): the caller re-encodes, and refuses what cannot be decoded.
std::optional<std::vector<std::uint8_t>> turnLosslessly(std::span<const std::uint8_t> jpeg,
                                                        picture::Orientation orientation);

}  // namespace authoring
