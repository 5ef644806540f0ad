/*
 * Converts by copying the bytes through std::u8string, whose type tells std::filesystem::path that
 * they are UTF-8.
 */
#include "authoring/utf8_path.h"

namespace authoring {

std::filesystem::path pathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8FromPath(const std::filesystem::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace authoring
