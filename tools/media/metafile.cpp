// Both metafile types record the same drawing: a solid brush for each colour of the
// canvas and one pattern fill for each rectangle of that colour, in pixels of a 96-dpi
// device.
#include <algorithm>
#include <bit>
#include <cstddef>

#include "tools/media/colour.h"
#include "tools/media/pictures.h"

namespace media {
namespace {

constexpr std::uint32_t kPatCopy = 0x00F00021;
constexpr int kUnitsPerInch = 96;

struct Fill {
    int x, y, width, height;
    std::size_t brush;  // index into Drawing::brushes
};

struct Drawing {
    std::vector<Rgb> brushes;
    std::vector<Fill> fills;
};

// Runs of one colour along a row, over bands of equal rows.
Drawing drawingOf(const Canvas& c) {
    Drawing drawing;
    auto sameRow = [&c](int a, int b) {
        for (int x = 0; x < c.width(); ++x)
            if (c.at(x, a) != c.at(x, b)) return false;
        return true;
    };
    for (int top = 0, bottom = 0; top < c.height(); top = bottom) {
        while (bottom < c.height() && sameRow(top, bottom)) ++bottom;
        for (int left = 0, right = 0; left < c.width(); left = right) {
            const Rgb colour = c.at(left, top);
            while (right < c.width() && c.at(right, top) == colour) ++right;
            const auto known = std::ranges::find(drawing.brushes, colour);
            const auto brush = static_cast<std::size_t>(known - drawing.brushes.begin());
            if (known == drawing.brushes.end()) drawing.brushes.push_back(colour);
            drawing.fills.push_back({left, top, right - left, bottom - top, brush});
        }
    }
    return drawing;
}

// A record of 16-bit words: its size in words, its function, then its parameters.
class WindowsRecords {
  public:
    void add(std::uint16_t function, std::initializer_list<std::uint16_t> parameters) {
        const auto words = static_cast<std::uint32_t>(3 + parameters.size());
        put32(bytes_, words);
        put16(bytes_, function);
        for (std::uint16_t p : parameters) put16(bytes_, p);
        largest_ = std::max(largest_, words);
    }
    const Bytes& bytes() const { return bytes_; }
    std::uint32_t largest() const { return largest_; }

  private:
    Bytes bytes_;
    std::uint32_t largest_ = 0;
};

constexpr std::uint16_t low(std::uint32_t v) { return static_cast<std::uint16_t>(v); }
constexpr std::uint16_t high(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }

// One enhanced-metafile record: type, size in bytes, then 32-bit parameters.
void putEnhancedRecord(Bytes& out, std::uint32_t type, const std::vector<std::uint32_t>& p) {
    put32(out, type);
    put32(out, static_cast<std::uint32_t>(8 + 4 * p.size()));
    for (std::uint32_t v : p) put32(out, v);
}

void append(std::vector<std::uint32_t>& to, std::initializer_list<std::uint32_t> values) {
    to.insert(to.end(), values);
}

}  // namespace

Bytes encode(const Wmf& picture) {
    const Canvas& c = picture.canvas;
    const Drawing drawing = drawingOf(c);
    WindowsRecords records;
    for (const Rgb& colour : drawing.brushes) {
        const std::uint32_t ref = colorRef(colour);
        records.add(0x02FC, {0 /* BS_SOLID */, low(ref), high(ref), 0});  // CREATEBRUSHINDIRECT
    }
    for (const Fill& f : drawing.fills) {
        records.add(0x012D, {static_cast<std::uint16_t>(f.brush)});  // SELECTOBJECT
        records.add(0x061D, {low(kPatCopy), high(kPatCopy), static_cast<std::uint16_t>(f.height),
                             static_cast<std::uint16_t>(f.width), static_cast<std::uint16_t>(f.y),
                             static_cast<std::uint16_t>(f.x)});  // PATBLT
    }
    records.add(0x0000, {});  // EOF
    constexpr std::uint32_t kHeaderWords = 9;

    Bytes out;
    put32(out, 0x9AC6CDD7);  // placeable key
    put16(out, 0);           // handle
    // The bounding box in units, then the units an inch.
    for (int v : {0, 0, c.width(), c.height(), kUnitsPerInch})
        put16(out, static_cast<std::uint32_t>(v));
    put32(out, 0);  // reserved
    std::uint16_t checksum = 0;  // of the ten words so far
    for (std::size_t i = 0; i < out.size(); i += 2)
        checksum ^= static_cast<std::uint16_t>(out[i] | out[i + 1] << 8);
    put16(out, checksum);
    put16(out, 1);  // in memory
    put16(out, kHeaderWords);
    put16(out, 0x0300);
    put32(out, kHeaderWords + static_cast<std::uint32_t>(records.bytes().size() / 2));
    put16(out, static_cast<std::uint32_t>(drawing.brushes.size()));
    put32(out, records.largest());
    put16(out, 0);
    out.insert(out.end(), records.bytes().begin(), records.bytes().end());
    return out;
}

Bytes encode(const Emf& picture) {
    const Canvas& c = picture.canvas;
    const Drawing drawing = drawingOf(c);
    Bytes records;
    // Handle 0 is the metafile itself.
    for (std::size_t i = 0; i < drawing.brushes.size(); ++i)
        putEnhancedRecord(
            records, 39 /* CREATEBRUSHINDIRECT */,
            {static_cast<std::uint32_t>(i + 1), 0 /* BS_SOLID */, colorRef(drawing.brushes[i]), 0});
    const std::uint32_t one = std::bit_cast<std::uint32_t>(1.0f);
    for (const Fill& f : drawing.fills) {
        putEnhancedRecord(records, 37 /* SELECTOBJECT */,
                          {static_cast<std::uint32_t>(f.brush + 1)});
        const auto x = static_cast<std::uint32_t>(f.x), y = static_cast<std::uint32_t>(f.y);
        const auto w = static_cast<std::uint32_t>(f.width);
        const auto h = static_cast<std::uint32_t>(f.height);
        // BITBLT without a source bitmap.
        std::vector<std::uint32_t> blt;
        append(blt, {x, y, x + w - 1, y + h - 1});  // bounds, inclusive
        append(blt, {x, y, w, h, kPatCopy});
        append(blt, {0, 0, one, 0, 0, one, 0, 0});  // source point and transform
        append(blt, {0, 0, 0, 0, 0, 0});            // background colour, usage, no bitmap
        putEnhancedRecord(records, 76, blt);
    }
    putEnhancedRecord(records, 14 /* EOF */, {0, 16, 20});
    const std::uint32_t recordCount =
        2 + static_cast<std::uint32_t>(drawing.fills.size() * 2 + drawing.brushes.size());

    // The reference device: 960 pixels on 254 mm, 96 dpi.
    constexpr std::uint32_t kDevicePixels = 960, kDeviceMillimetres = 254;
    constexpr std::uint32_t kHeaderSize = 108;
    auto himetric = [](int pixels) {
        return static_cast<std::uint32_t>((pixels * 2540 + kUnitsPerInch / 2) / kUnitsPerInch);
    };
    const auto right = static_cast<std::uint32_t>(c.width() - 1);
    const auto bottom = static_cast<std::uint32_t>(c.height() - 1);
    std::vector<std::uint32_t> header;
    append(header, {0, 0, right, bottom});                              // bounds, in pixels
    append(header, {0, 0, himetric(c.width()), himetric(c.height())});  // frame, in 0.01 mm
    append(header, {0x464D4520 /* " EMF" */, 0x10000 /* version */,
                    kHeaderSize + static_cast<std::uint32_t>(records.size()), recordCount});
    append(header, {static_cast<std::uint32_t>(drawing.brushes.size() + 1)});  // handles
    append(header, {0, 0, 0});  // no description, no palette
    append(header, {kDevicePixels, kDevicePixels, kDeviceMillimetres, kDeviceMillimetres});
    append(header, {0, 0, 0});  // no pixel format, no OpenGL
    append(header, {kDeviceMillimetres * 1000, kDeviceMillimetres * 1000});
    Bytes out;
    putEnhancedRecord(out, 1 /* HEADER */, header);
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

}  // namespace media
