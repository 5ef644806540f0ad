// Converted pictures are stored as JPEG, encoded by libjpeg-turbo (TurboJPEG).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "authoring/raster.h"
#include "common/result.h"
#include "picture/rect.h"

namespace authoring {

// Halved colour resolution pays off only on large pictures; a small one (a graphic, a
// screenshot) keeps its colour edges sharp.
enum class ChromaSubsampling { Full444, Half420 };
ChromaSubsampling subsamplingFor(picture::Size size);

// The encoder's own buffer.
class JpegBytes {
  public:
    JpegBytes(unsigned char* data, unsigned long size);
    std::span<const std::uint8_t> bytes() const { return {data_.get(), size_}; }

  private:
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data_;
    std::size_t size_;
};

// `raster` must be RGB (composed first where it had transparency); quality 1 to 100.
glimmer::Result<JpegBytes> encodeJpeg(const Raster& raster, int quality);

}  // namespace authoring
