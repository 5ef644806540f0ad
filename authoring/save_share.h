// How far a save is, from 0 to 1, each step weighted by the bytes it really reads or
// writes. Prepare reads whole only the pictures it decodes and encodes again; a picture
// kept as it is is read from its file while the saver is written, so the write counts
// every byte of the file it makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "authoring/documents.h"
#include "authoring/input_description.h"

namespace authoring {

// The bytes of a picture file of `bytes`, described as `input`, that prepare decodes: all
// of a kind the saver does not show and of a photo that is scaled or turned; none of a
// picture kept as it is.
std::uint64_t convertedBytes(const InputDescription& input, std::uint64_t bytes,
                             const PhotoOptions& photo);

class SaveShare {
  public:
    // `converted` has the convertedBytes of each picture in the order prepare takes them;
    // `written` is the size the file is expected to have.
    SaveShare(const std::vector<std::uint64_t>& converted, std::uint64_t written);

    // Once the first `taken` pictures are prepared.
    double prepared(std::size_t taken) const;
    // Once `done` of the `total` bytes of the file are written. The write fills what
    // prepare left of the bar whatever the file's size turned out to be.
    double written(std::uint64_t done, std::uint64_t total) const;

  private:
    std::vector<std::uint64_t> convertedBefore_;  // [i]: the converted bytes of pictures < i
    double prepareShare_ = 0;
};

}  // namespace authoring
