// The header of a device-independent bitmap as bitmap files, icons and metafile records
// store it, and its pixels checked against the bytes that must hold them. GDI reads
// what these headers say without checking, so nothing reaches it before they pass.
#pragma once

#include <cstdint>

#include "picture/picture_bytes.h"

namespace picture {

enum class DibCompression : std::uint32_t {
    Plain = 0,
    RunLength8 = 1,
    RunLength4 = 2,
    BitFields = 3
};

struct DibLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows, positive whichever way they are stored
    bool topDown = false;
    int bitCount = 0;
    DibCompression compression = DibCompression::Plain;
    std::uint64_t headerBytes = 0;  // the header with its masks and colour table
    std::uint32_t imageSize = 0;    // the stored length of the pixels; run-length data needs it

    bool runLength() const {
        return compression == DibCompression::RunLength8 ||
               compression == DibCompression::RunLength4;
    }
    // Bytes of one uncompressed row, padded to four bytes.
    std::uint64_t rowBytes() const {
        return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) /
               32 * 4;
    }
};

// How a colour table stores its entries: colours, or 16-bit indices into the palette
// that a metafile selected before.
enum class ColourTable { Colours, PaletteIndices };

// Reads and checks the header at the start of `dib`: a known header size, a supported
// depth and compression, a size within the limits and a colour table of sensible length,
// all of it inside `dib`.
glimmer::Result<DibLayout> readDibHeader(const glimmer::ByteReader& dib,
                                         ColourTable table = ColourTable::Colours);

// Refused unless `pixels` holds `rows` rows of the picture, or, for run-length data, a
// stream that stays inside its rows and ends with its end mark.
glimmer::Status checkDibPixels(const DibLayout& layout, const glimmer::ByteReader& pixels,
                               std::int64_t rows);

}  // namespace picture
