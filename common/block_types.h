// Picture types chosen by extension and the sound extensions that are played.
#pragma once

#include <optional>
#include <string_view>

namespace glimmer {

enum class PictureType { Bitmap, Icon, Metafile, EnhancedMetafile, Jpeg, Gif };

// The type named by an extension with its leading dot (".bmp", ".JPEG"), letter case
// ignored; nothing for any other text, the empty one and one without the dot included.
std::optional<PictureType> pictureTypeFromExtension(std::string_view ext);

// The extension a type is most often stored with, lower case with its dot (".jpg").
std::string_view usualExtension(PictureType type);

// True for exactly ".mid", ".mp3" and ".wav" (lower case): the sounds that are played.
bool isPlayedSoundExtension(std::string_view ext);

}  // namespace glimmer
