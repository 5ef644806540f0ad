// What a saver and an installer are made of, as their author gives it: texts in UTF-8
// (converted to the code page when composed), settings, and the files that become
// blocks. A command line, a settings file or a form fills these in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "authoring/text_encoding.h"
#include "common/saver_trailer.h"
#include "picture/rect.h"

namespace authoring {

inline constexpr int kDefaultSeconds = 5;
inline constexpr int kDefaultJpegQuality = 92;

// What happens to photos on their way in, beyond what the saver needs.
struct PhotoOptions {
    std::optional<picture::Size> fit;  // scaled down to fit inside, and turned upright
    bool stripMetadata = false;        // EXIF, XMP, IPTC and comments removed (turned first)
};

struct SaverDocument {
    std::string title;
    std::string description;  // plain LF line breaks are stored as CR LF
    std::string url;
    int seconds = kDefaultSeconds;
    bool stretch = false;
    bool keepProportions = false;
    bool loop = true;
    bool mute = false;
    std::uint32_t gradientStart = 0;  // 0x00BBGGRR, black
    std::uint32_t gradientStop = 0;
    std::optional<std::filesystem::path> background;
    std::optional<std::filesystem::path> sound;
    std::vector<std::filesystem::path> pictures;  // in show order
    int quality = kDefaultJpegQuality;            // of pictures converted to JPEG, 1 to 100
    PhotoOptions photo;
    CodePage codePage = CodePage::Windows1252;
    // Flags of a newer version found in a saver taken apart, written back as they were.
    glimmer::TrailerReserved reserved{};
};

struct SetupDocument {
    std::filesystem::path saver;
    std::optional<std::string> name;   // default: the saver file's base name
    std::optional<std::string> title;  // default: the saver's Title
    CodePage codePage = CodePage::Windows1252;
};

}  // namespace authoring
