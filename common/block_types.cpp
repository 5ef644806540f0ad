/*
 * Extension to type and type to extension are both looked up in one small table read from the top,
 * so the order of its rows decides which extension a type gets back.
 */
#include "common/block_types.h"

#include <array>
#include <utility>

#include "common/ascii.h"

namespace glimmer {
namespace {

// A type's usual extension comes first.
constexpr std::array<std::pair<std::string_view, PictureType>, 7> kTypes{{
    {".bmp", PictureType::Bitmap},
    {".ico", PictureType::Icon},
    {".wmf", PictureType::Metafile},
    {".emf", PictureType::EnhancedMetafile},
    {".jpg", PictureType::Jpeg},
    {".jpeg", PictureType::Jpeg},
    {".gif", PictureType::Gif},
}};

}  // namespace

std::optional<PictureType> pictureTypeFromExtension(std::string_view ext) {
    for (const auto& [name, type] : kTypes)
        if (glimmer::equalsIgnoringAsciiCase(ext, name)) return type;
    return std::nullopt;
}

std::string_view usualExtension(PictureType type) {
    // Jpeg has two rows; the search stops at ".jpg", so ".jpeg" is never returned.
    for (const auto& [name, named] : kTypes)
        if (named == type) return name;
    return ".jpg";
}

bool isPlayedSoundExtension(std::string_view ext) {
    return ext == ".mid" || ext == ".mp3" || ext == ".wav";
}

}  // namespace glimmer
