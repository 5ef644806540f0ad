// The first frame of a GIF file read by giflib from memory, after checkGifFile passed:
// its colours and its rows of colour indices. Portable, so the whole of GIF handling up
// to the bitmap is built and fuzzed natively too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/result.h"
#include "picture/gif_file.h"

struct GifFileType;

namespace picture {

class GifFrameReader {
  public:
    // Reads up to the first frame's pixels; refused when giflib fails or does not see
    // the frame that the checks saw. The refusal's offset is where giflib had read to.
    static glimmer::Result<std::unique_ptr<GifFrameReader>> open(FileBytes file,
                                                                 const GifLayout& layout);
    ~GifFrameReader();
    GifFrameReader(const GifFrameReader&) = delete;
    GifFrameReader& operator=(const GifFrameReader&) = delete;

    // 0xFFRRGGBB by colour index; 0 (transparent) for the transparent index.
    const std::vector<std::uint32_t>& colours() const { return colours_; }

    // Reads every row in the order the file stores them (interlaced or not) and hands
    // each to `row` with its number counted from the frame's top.
    glimmer::Status readRows(
        const std::function<void(int frameRow, std::span<const std::uint8_t>)>& row);

  private:
    explicit GifFrameReader(FileBytes file);
    glimmer::Status readUpToPixels(const GifLayout& layout);
    glimmer::Error refusal(std::string detail) const;
    glimmer::Error giflibFailure(int error) const;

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
};

}  // namespace picture
