// A JPEG file read by libjpeg-turbo from memory: its header, and the part of the picture
// a decode plan asks for, scaled in eighths, as 32-bit BGRA rows. Portable, so that a
// JPEG is refused for the same reasons everywhere and its decoding is tested natively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "common/result.h"
#include "picture/decode_plan.h"
#include "picture/picture_bytes.h"

namespace picture {

struct JpegHeader {
    Size size;
};

// The header read, then the picture's size against the limits and against what its data
// can code: the checks a JPEG passes before anything is allocated for its pixels.
glimmer::Result<JpegHeader> checkJpegFile(FileBytes file);

// The same checks from the first bytes of a file of `fileBytes` bytes: they read no
// further than the start of the first scan. A `head` that ends before it is refused as
// the whole file would not be, so a refusal says to check the whole file.
glimmer::Result<JpegHeader> checkJpegHead(FileBytes head, std::uint64_t fileBytes);

class JpegReader {
  public:
    // Refused when libjpeg cannot read the header. `file` must outlive the reader.
    static glimmer::Result<JpegReader> open(FileBytes file);
    ~JpegReader();
    JpegReader(JpegReader&&) noexcept;
    JpegReader& operator=(JpegReader&&) noexcept;

    Size size() const;
    bool arithmeticCoding() const;

    // Decodes `plan.part` at the plan's scale into `plan.output.height` rows of
    // `plan.output.width` opaque BGRA pixels, row y starting at `pixels[y * stride]`.
    // Rows above the part are skipped and columns beside it cropped; rows below it are
    // never decoded. Refused for data that fails while decoding. Once per reader.
    glimmer::Status decodePart(const DecodePlan& plan, std::span<std::uint32_t> pixels,
                               std::size_t stride);

    // Receives each band of decoded rows: output rows [firstRow, firstRow + rows), held from
    // the start of the band's buffer.
    using BandSink = std::function<void(int firstRow, int rows)>;
    // Decodes as decodePart does, but `bandRows` rows at a time into `band`, handing each
    // band to `take` before the next is decoded into the same rows: a caller that moves the
    // pixels on needs no bitmap of the whole output. Once per reader.
    glimmer::Status decodePartInBands(const DecodePlan& plan, std::span<std::uint32_t> band,
                                      std::size_t stride, int bandRows, const BandSink& take);

  private:
    struct Decompressor;
    explicit JpegReader(FileBytes file);
    bool readHeader();
    bool decodeRows(const DecodePlan& plan, std::uint32_t* band, std::size_t stride,
                    std::size_t bandRows, const BandSink& take, std::uint8_t* row, bool cmyk);
    glimmer::Error refusal(const char* what) const;

    std::unique_ptr<Decompressor> jpeg_;
};

}  // namespace picture
