/*
 * Serialises mono PCM samples into a RIFF/WAVE byte image in one forward pass, working out the
 * data size first because both length fields come before the samples.
 */
#include "tools/media/sound.h"

namespace media {

Bytes encode(const Wav& sound) {
    const std::uint32_t bytesPerSample = sound.bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * bytesPerSample);
    Bytes out;
    putTag(out, "RIFF");
    // The RIFF length leaves out its own tag and length field: 36 header bytes plus the data, so
    // 100 16-bit samples give 236.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sound.sampleRate));
    put32(out, static_cast<std::uint32_t>(sound.sampleRate) * bytesPerSample);
    put16(out, bytesPerSample);
    put16(out, static_cast<std::uint32_t>(sound.bitsPerSample));
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : sound.samples) {
        const auto bits = static_cast<std::uint16_t>(s);
        // Flipping the top bit maps signed to unsigned: 0 becomes 128, -32768 becomes 0.
        if (bytesPerSample == 1)
            put8(out, (bits >> 8) ^ 0x80);
        else
            put16(out, bits);
    }
    return out;
}

}  // namespace media
