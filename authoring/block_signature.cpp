#include "authoring/block_signature.h"

#include <algorithm>

#include "authoring/input_kind.h"
#include "common/block_types.h"

namespace authoring {

bool looksLike(std::string_view ext, std::span<const std::uint8_t> head) {
    auto starts = [&](std::string_view magic) {
        return head.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), head.begin(),
                          [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
    };
    // A MIDI file may also come in a RIFF wrapper.
    if (ext == ".mid") return starts("MThd") || starts("RIFF");
    if (ext == ".wav") return starts("RIFF");
    if (ext == ".mp3")
        return starts("ID3") || (head.size() > 1 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);
    auto type = glimmer::pictureTypeFromExtension(ext);
    if (!type) return true;  // reported as an unknown extension instead
    auto kind = recogniseInput(head);
    return kind && shownType(*kind) == type;
}

}  // namespace authoring
