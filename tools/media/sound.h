// Sound files of the type the packages carry.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/media/bytes.h"

namespace media {

// Mono PCM. Samples are signed 16-bit values; an 8-bit file keeps their high bytes
// (as unsigned, 128 being silence).
struct Wav {
    int sampleRate = 22050;
    int bitsPerSample = 16;  // 8 or 16
    std::vector<std::int16_t> samples;
};

Bytes encode(const Wav& sound);

}  // namespace media
