// Which media device plays a sound file.
#pragma once

#include <optional>
#include <string_view>

namespace saver {

// The media control interface's device type for a played sound extension (".wav",
// ".mid", ".mp3", exact case); nothing for any other.
std::optional<std::string_view> soundDeviceType(std::string_view soundExt);

}  // namespace saver
