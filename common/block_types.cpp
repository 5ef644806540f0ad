#include "common/block_types.h"

#include <array>
#include <utility>

namespace glimmer {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<PictureType> pictureTypeFromExtension(std::string_view ext) {
  static constexpr std::array<std::pair<std::string_view, PictureType>, 7> kTypes{{
      {".bmp", PictureType::Bitmap},
      {".ico", PictureType::Icon},
      {".wmf", PictureType::Metafile},
      {".emf", PictureType::EnhancedMetafile},
      {".jpg", PictureType::Jpeg},
      {".jpeg", PictureType::Jpeg},
      {".gif", PictureType::Gif},
  }};
  for (const auto& [name, type] : kTypes)
    if (equalsIgnoringCase(ext, name)) return type;
  return std::nullopt;
}

bool isPlayedSoundExtension(std::string_view ext) {
  return ext == ".mid" || ext == ".mp3" || ext == ".wav";
}

}  // namespace glimmer
