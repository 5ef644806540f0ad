// The first frame of a GIF file read by giflib from memory, after checkGifFile passed:
// its colours and its rows of colour indices. Portable, so the whole of GIF handling up
// to the bitmap is built and fuzzed natively too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "picture/gif_file.h"

struct GifFileType;

namespace picture {

class GifFrameReader {
  public:
    // Reads up to the first frame's pixels; throws PictureError when giflib fails or
    // does not see the frame that the checks saw.
    GifFrameReader(FileBytes file, const GifLayout& layout);
    ~GifFrameReader();
    GifFrameReader(const GifFrameReader&) = delete;
    GifFrameReader& operator=(const GifFrameReader&) = delete;

    // 0xFFRRGGBB by colour index; 0 (transparent) for the transparent index.
    const std::vector<std::uint32_t>& colours() const { return colours_; }
    bool hasTransparentColour() const { return hasTransparentColour_; }

    // Reads every row in the order the file stores them (interlaced or not) and hands
    // each to `row` with its number counted from the frame's top.
    void readRows(const std::function<void(int frameRow, std::span<const std::uint8_t>)>& row);

  private:
    struct Source {
        FileBytes file;
        std::size_t position = 0;
    };
    struct Close {
        void operator()(GifFileType* gif) const;
    };

    Source source_;
    std::unique_ptr<GifFileType, Close> gif_;
    GifFrame frame_;
    bool interlaced_ = false;
    std::vector<std::uint32_t> colours_;
    bool hasTransparentColour_ = false;
};

}  // namespace picture
