// The small pictures and the sound the Windows tests load, one of each type. Each picture
// is 8 x 4 pixels: red on the left half, blue on the right, unless its maker says
// otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/media/bytes.h"

namespace fixtures {

using Bytes = media::Bytes;

inline constexpr int kWidth = 8;
inline constexpr int kHeight = 4;

Bytes bitmapFile();
// A 24-bit bitmap of one colour (0x00BBGGRR), of any size.
Bytes solidBitmap(int width, int height, std::uint32_t colour);
// 16 x 16, 32-bit with alpha: the top half red and opaque, the bottom half transparent.
Bytes iconFile();
Bytes placeableMetafile();
Bytes enhancedMetafile();
Bytes jpegFile();
// Index 2 is transparent and fills the bottom row.
Bytes gifFile();
// 0.1 s of 8 kHz, 8-bit mono silence as a WAV file.
Bytes shortWave();

std::filesystem::path writeTemp(const std::string& name, const Bytes& bytes);

// A file name in the temporary folder that the test owns and removes.
class TempFile {
  public:
    TempFile(const std::string& name, const Bytes& bytes) : path_(writeTemp(name, bytes)) {}
    ~TempFile() { std::filesystem::remove(path_); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace fixtures
