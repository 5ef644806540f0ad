// Paths from UTF-8 text and back, the same on every platform: the authoring side speaks
// UTF-8 throughout and names files in its messages that way.
#pragma once

#include <filesystem>
#include <string>

namespace authoring {

std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8FromPath(const std::filesystem::path& path);

}  // namespace authoring
