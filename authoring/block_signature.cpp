#include "authoring/block_signature.h"

#include <initializer_list>

#include "common/block_types.h"

namespace authoring {

bool looksLike(std::string_view ext, std::span<const std::uint8_t> head) {
    auto starts = [&](std::initializer_list<std::uint8_t> magic, std::size_t at = 0) {
        if (head.size() < at + magic.size()) return false;
        std::size_t i = at;
        for (std::uint8_t m : magic)
            if (head[i++] != m) return false;
        return true;
    };
    // A MIDI file may also come in a RIFF wrapper.
    if (ext == ".mid") return starts({'M', 'T', 'h', 'd'}) || starts({'R', 'I', 'F', 'F'});
    if (ext == ".wav") return starts({'R', 'I', 'F', 'F'});
    if (ext == ".mp3")
        return starts({'I', 'D', '3'}) ||
               (head.size() > 1 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);
    auto type = glimmer::pictureTypeFromExtension(ext);
    if (!type) return true;  // reported as an unknown extension instead
    switch (*type) {
        case glimmer::PictureType::Bitmap:
            return starts({'B', 'M'});
        case glimmer::PictureType::Icon:
            return starts({0, 0, 1, 0});
        case glimmer::PictureType::Metafile:
            return starts({0xD7, 0xCD, 0xC6, 0x9A}) || starts({1, 0, 9, 0}) || starts({2, 0, 9, 0});
        case glimmer::PictureType::EnhancedMetafile:
            return starts({' ', 'E', 'M', 'F'}, 40);
        case glimmer::PictureType::Jpeg:
            return starts({0xFF, 0xD8});
        case glimmer::PictureType::Gif:
            return starts({'G', 'I', 'F', '8'});
    }
    return true;
}

}  // namespace authoring
