// The file formats of the demo assets. Each returns false when the file could not be
// written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/demo-assets/canvas.h"

namespace demo {

bool writeBmp24(const std::filesystem::path& path, const Canvas& canvas);
bool writeJpeg(const std::filesystem::path& path, const Canvas& canvas, int quality);
// Colours are reduced to a 6x6x6 cube of 216 web colours.
bool writeGif(const std::filesystem::path& path, const Canvas& canvas);
// One 32-bit image with alpha; `alpha` has one byte per pixel.
bool writeIco(const std::filesystem::path& path, const Canvas& canvas,
              const std::vector<std::uint8_t>& alpha);
// 16-bit mono PCM.
bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int sampleRate);

}  // namespace demo
