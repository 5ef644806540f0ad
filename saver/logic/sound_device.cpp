/*
 * Compares the whole extension, dot included, so "wav" gives nullopt just as an unlisted type
 * does.
 */
#include "saver/logic/sound_device.h"

namespace saver {

std::optional<std::string_view> soundDeviceType(std::string_view soundExt) {
    if (soundExt == ".wav") return "waveaudio";
    if (soundExt == ".mid") return "sequencer";
    if (soundExt == ".mp3") return "mpegvideo";
    return std::nullopt;
}

}  // namespace saver
