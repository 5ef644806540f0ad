#include "authoring/extraction_names.h"

#include <algorithm>

#include "authoring/saver_ini.h"
#include "common/ascii.h"
#include "common/block_types.h"

namespace authoring {
namespace {

constexpr std::string_view kBackgroundStem = "background";
constexpr std::string_view kSoundStem = "sound";
constexpr std::size_t kPictureDigits = 3;

bool isKnownExtension(std::string_view ext, ExtractedKind kind) {
    if (kind == ExtractedKind::Sound)
        return glimmer::isPlayedSoundExtension(glimmer::asciiLower(ext));
    return glimmer::pictureTypeFromExtension(ext).has_value();
}

}  // namespace

std::string extractedExtension(std::string_view storedExt, ExtractedKind kind) {
    return isKnownExtension(storedExt, kind) ? std::string(storedExt) : ".bin";
}

std::string pictureFileName(std::size_t index, std::size_t count, std::string_view storedExt) {
    const std::size_t digits = std::max(kPictureDigits, std::to_string(count).size());
    std::string number = std::to_string(index + 1);
    number.insert(0, digits - number.size(), '0');
    return number + extractedExtension(storedExt, ExtractedKind::Picture);
}

std::string backgroundFileName(std::string_view storedExt) {
    return std::string(kBackgroundStem) + extractedExtension(storedExt, ExtractedKind::Picture);
}

std::string soundFileName(std::string_view storedExt) {
    return std::string(kSoundStem) + extractedExtension(storedExt, ExtractedKind::Sound);
}

bool isExtractionFileName(std::string_view name) {
    const std::string lower = glimmer::asciiLower(name);
    if (lower == kSaverIniName || lower == kBareSaverName) return true;
    const std::size_t dot = lower.rfind('.');
    if (dot == std::string::npos || dot + 1 == lower.size()) return false;
    const std::string_view stem = std::string_view(lower).substr(0, dot);
    const bool numbered =
        stem.size() >= kPictureDigits &&
        std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
    return numbered || stem == kBackgroundStem || stem == kSoundStem;
}

}  // namespace authoring
