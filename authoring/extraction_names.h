// The names of the files that an extraction writes. Each is made here from a fixed
// stem; of a package's bytes only the extension of a known type is ever part of one,
// so that no package can name a path, a device or a program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace authoring {

inline constexpr const char* kBareSaverName = "bare-saver.exe";

// Pictures and the background take a picture type's extension, the sound a sound's.
enum class ExtractedKind { Picture, Sound };

// The stored extension where it names a known type of `kind` (letter case kept),
// ".bin" for anything else.
std::string extractedExtension(std::string_view storedExt, ExtractedKind kind);

// "001.jpg" for picture 0 of `count`: three digits, more where `count` needs them, so
// that the names sort in show order.
std::string pictureFileName(std::size_t index, std::size_t count, std::string_view storedExt);
std::string backgroundFileName(std::string_view storedExt);
std::string soundFileName(std::string_view storedExt);

// Whether an extraction writes files of this name, whatever their extension (letter
// case ignored): saver.ini, the bare image, numbered pictures, background, sound.
bool isExtractionFileName(std::string_view name);

}  // namespace authoring
