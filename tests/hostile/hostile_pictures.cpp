/*
 * Builds a table of small picture files in memory, most of them broken in one chosen way, each
 * paired with whether it is expected to be shown or refused. For each picture type, helpers first
 * assemble a sound file from a header, records and pixels; a case then claims other sizes, adds
 * one bad record or patches bytes at a known offset. GIF and JPEG start from files encoded by
 * giflib and libjpeg, so their patch offsets rely on how those encoders lay out a file. pictures()
 * runs the six groups in turn, all appending to one vector.
 */
#include "tests/hostile/hostile_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

// After <cstdio>: they need FILE and size_t.
#include <gif_lib.h>
#include <jpeglib.h>

namespace hostile {
namespace {

// Little-endian fields appended in order.
class Writer {
  public:
    // Keeps only the low eight bits, which is why u16 and u32 can hand on shifted values without
    // masking them.
    Writer& u8(std::uint32_t v) {
        bytes_.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Low byte first: u16(0x4D42) appends 0x42, 0x4D, the letters "BM".
    Writer& u16(std::uint32_t v) { return u8(v).u8(v >> 8); }
    Writer& u32(std::uint32_t v) { return u16(v).u16(v >> 16); }
    Writer& bytes(const Bytes& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    // Moves the buffer out, so it must be the last call on a Writer. The result is returned by
    // value and outlives a Writer that was only a temporary in a call chain.
    Bytes take() { return std::move(bytes_); }

  private:
    Bytes bytes_;
};

// Overwrites in place and never grows the buffer: at() throws std::out_of_range when the offset
// lies outside the picture, so a wrong patch offset stops the build of the table.
void putU16(Bytes& bytes, std::size_t at, std::uint32_t v) {
    bytes.at(at) = static_cast<std::uint8_t>(v);
    bytes.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

void putU32(Bytes& bytes, std::size_t at, std::uint32_t v) {
    putU16(bytes, at, v);
    putU16(bytes, at + 2, v >> 16);
}

// For JPEG segments, which store their numbers high byte first.
void putU16BigEndian(Bytes& bytes, std::size_t at, std::uint32_t v) {
    bytes.at(at) = static_cast<std::uint8_t>(v >> 8);
    bytes.at(at + 1) = static_cast<std::uint8_t>(v);
}

// Works on its own copy, so one sound picture can serve several cases. The change may resize the
// bytes as well as overwrite them.
Bytes changed(Bytes bytes, const std::function<void(Bytes&)>& change) {
    change(bytes);
    return bytes;
}

// Adds the pictures of one type to the table.
struct TypeTable {
    // A reference to the caller's vector, which must outlive this object; it is also why the const
    // call operator can append.
    std::vector<Picture>& out;
    const char* extension;
    void operator()(const char* name, Bytes bytes, Outcome outcome) const {
        out.push_back({name, extension, std::move(bytes), outcome});
    }
};

// A metafile of the sound records with `record` among them, before the drawing.
Bytes withRecord(Bytes (*metafile)(const std::vector<Bytes>&, const Bytes&),
                 std::vector<Bytes> records, const Bytes& end, Bytes record) {
    // Needs at least two records. In both sound lists these create and select the brush, so the
    // new record lands between them and the polygon, and sound drawing still follows it.
    records.insert(records.begin() + 2, std::move(record));
    return metafile(records, end);
}

// --- Bitmaps -------------------------------------------------------------------------

struct DibSpec {
    // The default 4 x 2 at 24 bits matches the pixels that plainBitmap writes; a case sets only
    // the field it wants to lie about.
    std::int32_t width = 4;
    std::int32_t height = 2;
    std::uint32_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t coloursUsed = 0;
};

// The 40-byte info header.
Bytes dibHeader(const DibSpec& spec) {
    // Signed sizes are written as their two's complement bits: a height of -2, which marks a
    // top-down bitmap, becomes 0xFFFFFFFE.
    return Writer()
        .u32(40)
        .u32(static_cast<std::uint32_t>(spec.width))
        .u32(static_cast<std::uint32_t>(spec.height))
        .u16(1)
        .u16(spec.bitCount)
        .u32(spec.compression)
        .u32(spec.imageSize)
        .u32(2835)
        .u32(2835)
        .u32(spec.coloursUsed)
        .u32(0)
        .take();
}

// 2 x 2, 24 bits: red, green / blue, white, rows padded to four bytes.
Bytes smallDib() {
    // The height stays at the default 2. Each row is 6 bytes of blue-green-red pixels and 2 of
    // padding, so the whole is 40 + 16 = 56 bytes, the numbers the metafile cases count on.
    DibSpec spec;
    spec.width = 2;
    return Writer()
        .bytes(dibHeader(spec))
        .bytes({0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})
        .take();
}

constexpr std::size_t kFileHeader = 14;

// The pixel offset and the file size come from the real lengths: 14 + 40 = 54 for a plain bitmap,
// 14 + 48 = 62 with a table of two colours. Only what the info header says can disagree with the
// data.
Bytes bitmapFile(const Bytes& headerAndTable, const Bytes& pixels) {
    const auto offBits = static_cast<std::uint32_t>(kFileHeader + headerAndTable.size());
    return Writer()
        .u16(0x4D42)
        .u32(offBits + static_cast<std::uint32_t>(pixels.size()))
        .u32(0)
        .u32(offBits)
        .bytes(headerAndTable)
        .bytes(pixels)
        .take();
}

// Writes the same 24 bytes of pixels whatever the spec says, and no colour table, so any spec
// other than 4 x 2 at 24 bits makes a header that disagrees with its data. Twelve bytes a row need
// no padding.
Bytes plainBitmap(const DibSpec& spec) {
    const Bytes row = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    return bitmapFile(dibHeader(spec), Writer().bytes(row).bytes(row).take());
}

// 8 bits, run-length coded, two palette entries, 4 x 2 by default.
Bytes runLengthBitmap(DibSpec spec, const Bytes& stream) {
    // These three fields are overwritten whatever the caller set. The image size is filled in only
    // when it is 0, so a case can claim a size that differs from the stream.
    spec.bitCount = 8;
    spec.compression = 1;
    spec.coloursUsed = 2;
    if (spec.imageSize == 0) spec.imageSize = static_cast<std::uint32_t>(stream.size());
    // Entries are stored blue, green, red, zero: index 0 is red and index 1 is blue.
    const Bytes table = Writer().u32(0x00FF0000).u32(0x000000FF).take();
    return bitmapFile(Writer().bytes(dibHeader(spec)).bytes(table).take(), stream);
}

// Pairs of count and value: four pixels of index 1, end of row (0, 0), four pixels of index 0, end
// of bitmap (0, 1).
const Bytes kGoodRuns = {4, 1, 0, 0, 4, 0, 0, 1};

DibSpec withSize(std::int32_t width, std::int32_t height) {
    DibSpec spec;
    spec.width = width;
    spec.height = height;
    return spec;
}

void bitmaps(std::vector<Picture>& out) {
    const TypeTable add{out, ".bmp"};
    add("bmp-sound", plainBitmap({}), Outcome::Shown);
    add("bmp-sound-run-length", runLengthBitmap({}, kGoodRuns), Outcome::Shown);
    add("bmp-top-down", plainBitmap(withSize(4, -2)), Outcome::Shown);
    add("bmp-width-a-million", plainBitmap(withSize(1 << 20, 2)), Outcome::Refused);
    // 65536 x 65536 is 2 to the power 32, so a pixel count kept in 32 bits comes out as 0.
    add("bmp-65536-square", plainBitmap(withSize(65536, 65536)), Outcome::Refused);
    // At 24 bits this claims 201,326,592 bytes of pixels, and the file holds 24.
    add("bmp-8192-square-in-a-hundred-bytes", plainBitmap(withSize(8192, 8192)), Outcome::Refused);
    add("bmp-zero-height", plainBitmap(withSize(4, 0)), Outcome::Refused);
    // INT32_MIN has no positive counterpart in 32 bits, so code that negates a top-down height
    // overflows here.
    add("bmp-most-negative-height", plainBitmap(withSize(4, INT32_MIN)), Outcome::Refused);
    DibSpec hugePalette;
    hugePalette.bitCount = 8;
    // Four bytes an entry: 0x7FFFFFFF entries take 0x1FFFFFFFC bytes, which wraps to 0xFFFFFFFC in
    // 32 bits.
    hugePalette.coloursUsed = 0x7FFFFFFF;
    add("bmp-palette-of-two-billion", plainBitmap(hugePalette), Outcome::Refused);
    // Eight bits can name only 256 colours.
    hugePalette.coloursUsed = 300;
    add("bmp-palette-of-300-for-8-bits", plainBitmap(hugePalette), Outcome::Refused);
    // Offset 10 is the pixel offset, after the two letters, the file size and the reserved field.
    add("bmp-pixel-offset-past-the-end",
        changed(plainBitmap({}), [](Bytes& b) { putU32(b, 10, 0xFFFFFFF0); }), Outcome::Refused);
    // Run-length data has no fixed length for a given size, so the byte count alone does not show
    // the lie: the stream covers eight pixels out of 67,108,864.
    add("bmp-run-length-8192-square", runLengthBitmap(withSize(8192, 8192), kGoodRuns),
        Outcome::Refused);
    add("bmp-run-length-top-down", runLengthBitmap(withSize(4, -2), kGoodRuns), Outcome::Refused);
    // One run of 200 pixels in a row of four.
    add("bmp-run-past-its-row", runLengthBitmap({}, {200, 1, 0, 1}), Outcome::Refused);
    // A count of 0 followed by 200 announces 200 literal bytes, and only two follow.
    add("bmp-literal-run-past-the-end", runLengthBitmap({}, {0, 200, 1, 2}), Outcome::Refused);
    // The pair 0, 2 is a move: 0 to the right and 5 rows on, in a picture of two rows.
    add("bmp-move-past-the-picture", runLengthBitmap({}, {0, 2, 0, 5, 0, 1}), Outcome::Refused);
    // The sound stream without its last pair, the end of the bitmap.
    add("bmp-run-length-without-end", runLengthBitmap({}, {4, 1, 0, 0, 4, 0}), Outcome::Refused);
    DibSpec longer;
    // Not 0, so runLengthBitmap keeps this claim of 4096 bytes over a stream of 8.
    longer.imageSize = 4096;
    add("bmp-run-length-size-past-the-end", runLengthBitmap(longer, kGoodRuns), Outcome::Refused);
}

// --- Icons ---------------------------------------------------------------------------

constexpr int kIconSide = 16;

// A 32-bit image with its mask: colour rows, then one-bit rows of the same height.
Bytes iconImage(std::int32_t width = kIconSide, std::int32_t doubledHeight = 2 * kIconSide) {
    // An icon's bitmap header counts the colour rows and the mask rows together, hence 32 for 16
    // rows. The data below is always that of a 16 x 16 image, so other arguments change only the
    // header.
    DibSpec spec;
    spec.width = width;
    spec.height = doubledHeight;
    spec.bitCount = 32;
    Writer image;
    image.bytes(dibHeader(spec));
    for (int i = 0; i < kIconSide * kIconSide; ++i) image.u32(0xFFFF0000);
    // One mask row is 16 bits padded to four bytes, so the mask takes 64 bytes and the whole image
    // 40 + 1024 + 64 = 1128.
    for (int i = 0; i < kIconSide; ++i) image.u32(0);
    return image.take();
}

struct IconEntry {
    Bytes image;
    std::uint32_t offset = 0;  // 0: where the images are laid out
    std::uint32_t size = 0;    // 0: the image's own size
};

// The count is written as given, while the layout follows the entries really present, so the
// directory can claim more or fewer than it holds.
Bytes iconFile(const std::vector<IconEntry>& entries, std::uint32_t count) {
    Writer file;
    file.u16(0).u16(1).u16(count);
    // Six bytes of header and 16 for each entry: the image of a one-entry file starts at 22.
    auto offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const IconEntry& e : entries) {
        file.u8(kIconSide).u8(kIconSide).u8(0).u8(0).u16(1).u16(32);
        file.u32(e.size ? e.size : static_cast<std::uint32_t>(e.image.size()));
        file.u32(e.offset ? e.offset : offset);
        // Moves on by the real length even when an entry states another offset or size, so the
        // entries after a lying one still point at their own images.
        offset += static_cast<std::uint32_t>(e.image.size());
    }
    for (const IconEntry& e : entries) file.bytes(e.image);
    return file.take();
}

Bytes iconFile(const std::vector<IconEntry>& entries) {
    return iconFile(entries, static_cast<std::uint32_t>(entries.size()));
}

// Signature and IHDR chunk only, 33 bytes: no image data follows, and the chunk's checksum is left
// as four zero bytes.
Bytes pngImage(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height}) {
        // PNG stores its numbers high byte first, unlike the Writer.
        for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    for (std::uint8_t b : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);
    return png;
}

void icons(std::vector<Picture>& out) {
    const TypeTable add{out, ".ico"};
    const Bytes good = iconImage();
    add("ico-sound", iconFile({{good}}), Outcome::Shown);
    add("ico-no-entries", iconFile({{good}}, 0), Outcome::Refused);
    // A directory of 5000 entries would take 80,000 bytes; the file has 1150.
    add("ico-5000-entries", iconFile({{good}}, 5000), Outcome::Refused);
    // 0x08000001 pixels of 32 bits in 16 rows: the image's byte count wraps 32 bits.
    add("ico-image-width-wraps", iconFile({{iconImage(0x08000001)}}), Outcome::Refused);
    // The offset plus the 1128 bytes of the image is 0x100000368, which wraps in 32 bits to 0x368,
    // a place inside the file.
    add("ico-image-past-the-end", iconFile({{good, 0xFFFFFF00}}), Outcome::Refused);
    // The image is laid out at 22, and 22 + 0xFFFFFFF0 wraps in 32 bits to 6.
    add("ico-image-size-wraps", iconFile({{good, 0, 0xFFFFFFF0}}), Outcome::Refused);
    // Takes away exactly the 64 bytes of the mask; the entry's size shrinks with the image, so the
    // directory itself stays true.
    add("ico-image-without-mask", iconFile({{Bytes(good.begin(), good.end() - 4 * kIconSide)}}),
        Outcome::Refused);
    // 31 rows cannot be split evenly between colour and mask.
    add("ico-image-height-odd", iconFile({{iconImage(kIconSide, 2 * kIconSide - 1)}}),
        Outcome::Refused);
    add("ico-png-65535-square", iconFile({{pngImage(65535, 65535)}}), Outcome::Refused);
    // The first image is sound, so the lie shows only when the entries after it are checked too.
    add("ico-second-image-lies", iconFile({{good}, {iconImage(0x08000001)}}), Outcome::Refused);
}

// --- Windows metafiles ---------------------------------------------------------------

Bytes wmfRecord(std::uint16_t function, const Bytes& params) {
    // The size counts 16-bit words, with 3 for the size and function fields themselves, and an odd
    // parameter byte is padded. A polygon's 18 bytes give 3 + 9 = 12 words.
    return Writer()
        .u32(static_cast<std::uint32_t>(3 + (params.size() + 1) / 2))
        .u16(function)
        .bytes(params)
        .bytes(Bytes(params.size() % 2, 0))
        .take();
}

// Always writes four points after the claimed count, the corners of the 8 x 4 frame.
Bytes wmfPolygon(std::uint16_t function, std::uint16_t claimedPoints) {
    return wmfRecord(
        function,
        Writer().u16(claimedPoints).u16(0).u16(0).u16(8).u16(0).u16(8).u16(4).u16(0).u16(4).take());
}

Bytes wmfStretchDib(const Bytes& dib) {
    // raster operation SRCCOPY, colours, source and destination rectangles
    Writer params;
    // The parameters run in the reverse order of the drawing call, height before width and y
    // before x: source 2 x 2, destination 8 x 4.
    params.u32(0x00CC0020).u16(0).u16(2).u16(2).u16(0).u16(0).u16(4).u16(8).u16(0).u16(0);
    return wmfRecord(0x0F43, params.bytes(dib).take());
}

// The order matters: the brush is the first object created and so gets index 0, which the next
// record selects. withRecord also relies on these two coming first.
std::vector<Bytes> goodWmfRecords() {
    return {
        wmfRecord(0x02FC, Writer().u16(0).u32(0x0000FF).u16(0).take()),  // CreateBrushIndirect
        wmfRecord(0x012D, Writer().u16(0).take()),                       // SelectObject
        wmfPolygon(0x0324, 4),
        wmfStretchDib(smallDib()),
    };
}

const Bytes kWmfEnd = {3, 0, 0, 0, 0, 0};

Bytes windowsMetafile(const std::vector<Bytes>& records, const Bytes& end) {
    Writer body;
    for (const Bytes& r : records) body.bytes(r);
    body.bytes(end);
    const Bytes recordBytes = body.take();
    Writer file;
    // Placeable header: frame 0,0 to 8,4 at 96 units per inch; the checksum is not read.
    file.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(8).u16(4).u16(96).u32(0).u16(0);
    file.u16(1).u16(9).u16(0x0300);
    // The size is in words and leaves out the 22 bytes of the placeable header.
    file.u32(static_cast<std::uint32_t>((18 + recordBytes.size()) / 2));
    file.u16(1).u32(64).u16(0);
    return file.bytes(recordBytes).take();
}

constexpr std::size_t kWmfRecords = 22 + 18;  // placeable header, metafile header

void windowsMetafiles(std::vector<Picture>& out) {
    const TypeTable add{out, ".wmf"};
    const std::vector<Bytes> good = goodWmfRecords();
    const auto with = [&](Bytes record) {
        return withRecord(windowsMetafile, good, kWmfEnd, std::move(record));
    };
    add("wmf-sound", windowsMetafile(good, kWmfEnd), Outcome::Shown);
    // A walker that steps by the stated size would stay on this record for ever.
    add("wmf-record-of-size-0", with({0, 0, 0, 0, 0x25, 0x03}), Outcome::Refused);
    add("wmf-record-past-the-end", with({0, 0x10, 0, 0, 0x25, 0x03}), Outcome::Refused);
    // 0x80000003 words are 0x100000006 bytes, which wraps in 32 bits to 6, the true length of this
    // record.
    add("wmf-record-size-wraps", with({3, 0, 0, 0x80, 0x25, 0x03}), Outcome::Refused);
    add("wmf-polyline-of-30000-points", with(wmfPolygon(0x0325, 30000)), Outcome::Refused);
    // Two polygons of 4 and 9000 points, with room for only two points.
    add("wmf-polypolygon-counts-beyond",
        with(wmfRecord(0x0538, Writer().u16(2).u16(4).u16(9000).u32(0).u32(0).take())),
        Outcome::Refused);
    add("wmf-text-longer-than-its-record",
        with(wmfRecord(0x0521, Writer().u16(5000).u16('a').u32(0).take())), Outcome::Refused);
    // Offsets 4 and 8 in the bitmap header are its width and height; the pixels stay at 16 bytes.
    add("wmf-bitmap-4096-square-in-16-bytes",
        with(wmfStretchDib(changed(smallDib(),
                                   [](Bytes& d) {
                                       putU32(d, 4, 4096);
                                       putU32(d, 8, 4096);
                                   }))),
        Outcome::Refused);
    add("wmf-without-end-record", windowsMetafile(good, {}), Outcome::Refused);
    // 22 skips the placeable header; 6 more reach the size field, after type, header size and
    // version.
    add("wmf-size-past-the-file",
        changed(windowsMetafile(good, kWmfEnd), [](Bytes& b) { putU32(b, 22 + 6, 0x7FFFFFFF); }),
        Outcome::Refused);
    add("wmf-header-only",
        changed(windowsMetafile(good, kWmfEnd),
                [](Bytes& b) {
                    // The size field is set to 9 words, the header alone, so it agrees with the
                    // shortened file and only the records are lacking.
                    b.resize(kWmfRecords);
                    putU32(b, 22 + 6, 9);
                }),
        Outcome::Refused);
}

// --- Enhanced metafiles --------------------------------------------------------------

Bytes emfRecord(std::uint32_t type, const Bytes& body) {
    // The size is in bytes, with the 8 bytes of type and size included, and is rounded up to a
    // multiple of four. The outer % 4 keeps a body that is already aligned from getting four more
    // bytes.
    return Writer()
        .u32(type)
        .u32(static_cast<std::uint32_t>(8 + (body.size() + 3) / 4 * 4))
        .bytes(body)
        .bytes(Bytes((4 - body.size() % 4) % 4, 0))
        .take();
}

Writer bounds() {
    Writer bounds;
    bounds.u32(0).u32(0).u32(7).u32(3);
    return bounds;
}

// Always holds four points of 32-bit coordinates, which makes a record of 60 bytes whatever count
// is claimed.
Bytes emfPolygon(std::uint32_t type, std::uint32_t claimedPoints) {
    Writer body = bounds();
    body.u32(claimedPoints);
    for (std::uint32_t v : {0u, 0u, 8u, 0u, 8u, 4u, 0u, 4u}) body.u32(v);
    return emfRecord(type, body.take());
}

// StretchDIBits with the bitmap right after the fixed part.
Bytes emfStretchDibits(const Bytes& dib, std::uint32_t headerBytes = 40) {
    // Offsets count from the start of the record: 8 for type and size, 16 for the bounds and 56
    // for the fields make the fixed 80. The header must not be longer than the bitmap, or the
    // unsigned pixel size below wraps.
    Writer body = bounds();
    body.u32(0).u32(0).u32(0).u32(0).u32(2).u32(2);  // destination, source
    body.u32(80).u32(headerBytes);                   // header offset and size
    body.u32(80 + headerBytes);                      // pixels offset
    body.u32(static_cast<std::uint32_t>(dib.size() - headerBytes));
    body.u32(0).u32(0x00CC0020).u32(8).u32(4);  // colours, SRCCOPY, size
    return emfRecord(81, body.bytes(dib).take());
}

// Handle 0 stands for the metafile itself, so the brush is created and selected as handle 1.
std::vector<Bytes> goodEmfRecords() {
    return {
        emfRecord(39, Writer().u32(1).u32(0).u32(0x0000FF).u32(0).take()),  // CreateBrushIndirect
        emfRecord(37, Writer().u32(1).take()),                              // SelectObject
        emfPolygon(3, 4),
        emfStretchDibits(smallDib()),
    };
}

// The last field repeats the record's own size: 8 + 12 = 20 bytes.
const Bytes kEmfEnd = emfRecord(14, Writer().u32(0).u32(16).u32(20).take());

Bytes enhancedMetafile(const std::vector<Bytes>& records, const Bytes& end) {
    Writer body;
    for (const Bytes& r : records) body.bytes(r);
    body.bytes(end);
    const Bytes recordBytes = body.take();
    Writer file;
    file.u32(1).u32(88);
    file.u32(0).u32(0).u32(7).u32(3);      // bounds in pixels
    // The device size below turns this into pixels: 2.12 mm x 1024 / 271 is about 8, and 1.06 mm x
    // 768 / 203 about 4.
    file.u32(0).u32(0).u32(212).u32(106);  // frame in hundredths of a millimetre: 8 x 4 at 96 dpi
    file.u32(0x464D4520).u32(0x10000);
    file.u32(static_cast<std::uint32_t>(88 + recordBytes.size()));
    // Counts the header and the end record as well, even when a case passes an empty end.
    file.u32(static_cast<std::uint32_t>(records.size() + 2));
    file.u16(2).u16(0).u32(0).u32(0).u32(0);
    file.u32(1024).u32(768).u32(271).u32(203);
    return file.bytes(recordBytes).take();
}

void enhancedMetafiles(std::vector<Picture>& out) {
    const TypeTable add{out, ".emf"};
    const std::vector<Bytes> good = goodEmfRecords();
    const auto with = [&](Bytes record) {
        return withRecord(enhancedMetafile, good, kEmfEnd, std::move(record));
    };
    const auto sizedAs = [](Bytes record, std::uint32_t size) {
        putU32(record, 4, size);
        return record;
    };
    add("emf-sound", enhancedMetafile(good, kEmfEnd), Outcome::Shown);
    add("emf-record-of-size-0", with(sizedAs(emfPolygon(4, 4), 0)), Outcome::Refused);
    add("emf-record-past-the-end", with(sizedAs(emfPolygon(4, 4), 0x10000)), Outcome::Refused);
    // A multiple of four, so it passes an alignment check; added to a position in 32 bits it steps
    // back by four.
    add("emf-record-size-wraps", with(sizedAs(emfPolygon(4, 4), 0xFFFFFFFC)), Outcome::Refused);
    add("emf-record-size-unaligned", with(sizedAs(emfPolygon(4, 4), 62)), Outcome::Refused);
    add("emf-polyline-of-a-million-points", with(emfPolygon(4, 1000000)), Outcome::Refused);
    add("emf-polyline16-beyond-its-record", with(emfPolygon(87, 100)), Outcome::Refused);
    // One polyline and a total of two points, which really follow; only the polyline's own count
    // of 900 disagrees.
    add("emf-polypolyline-counts-beyond-total",
        with(emfRecord(7, bounds().u32(1).u32(2).u32(900).u32(0).u32(0).u32(8).u32(4).take())),
        Outcome::Refused);
    add("emf-bitmap-4096-square-in-16-bytes",
        with(emfStretchDibits(changed(smallDib(),
                                      [](Bytes& d) {
                                          putU32(d, 4, 4096);
                                          putU32(d, 8, 4096);
                                      }))),
        Outcome::Refused);
    // Offset 48 is the field with the header's offset. 0xFFFFFFF0 + 40 wraps in 32 bits to 24,
    // which lies inside the record.
    add("emf-bitmap-header-outside-its-record",
        with(changed(emfStretchDibits(smallDib()), [](Bytes& r) { putU32(r, 48, 0xFFFFFFF0); })),
        Outcome::Refused);
    // The record is 80 bytes with its string at 76, so four bytes are left for 4000 characters of
    // two bytes each.
    add("emf-text-beyond-its-record",
        with(emfRecord(84, bounds()
                               .u32(1)
                               .u32(0)
                               .u32(0)  // mode, scales
                               .u32(0)
                               .u32(0)
                               .u32(4000)  // reference, characters
                               .u32(76)
                               .u32(0)  // string offset, options
                               .u32(0)
                               .u32(0)
                               .u32(0)
                               .u32(0)  // rectangle
                               .u32(0)
                               .u32('a')  // spacing offset, text
                               .take())),
        Outcome::Refused);
    add("emf-without-end-record", enhancedMetafile(good, {}), Outcome::Refused);
    add("emf-size-past-the-file",
        changed(enhancedMetafile(good, kEmfEnd), [](Bytes& b) { putU32(b, 48, 0x7FFFFFFF); }),
        Outcome::Refused);
}

// --- GIF -----------------------------------------------------------------------------

int appendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    // UserData is the vector given to EGifOpen. giflib takes a returned count other than the
    // length as a failed write.
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// A 4 x 2 frame on a 4 x 2 screen, four colours, the last row of the first colour.
Bytes encodeGif() {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendToBytes, &error);
    if (!gif) throw std::runtime_error("GIF encoder cannot start");
    const GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    GifPixelType rows[2][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}};
    bool ok = EGifPutScreenDesc(gif, 4, 2, 2, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, 4, 2, false, nullptr) == GIF_OK;
    // After the first failure no more rows are written, but the colour map is still freed and the
    // encoder closed below before anything is thrown.
    for (auto& row : rows) ok = ok && EGifPutLine(gif, row, 4) == GIF_OK;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok) throw std::runtime_error("GIF not written");
    return out;
}

// Where the encoder put the screen and the frame: no extensions, a four-colour table.
constexpr std::size_t kGifScreen = 6;
// 6 bytes of signature, 7 of screen and 4 x 3 of colours. The frame opens with a separator byte,
// so its left edge is at +1 and its code size at +10.
constexpr std::size_t kGifFrame = 13 + 12;

// Changes only the two descriptors; the coded data still holds the eight pixels of a 4 x 2 frame.
Bytes gifWith(int screenWidth, int screenHeight, int left, int top, int width, int height) {
    Bytes gif = encodeGif();
    putU16(gif, kGifScreen, static_cast<std::uint32_t>(screenWidth));
    putU16(gif, kGifScreen + 2, static_cast<std::uint32_t>(screenHeight));
    putU16(gif, kGifFrame + 1, static_cast<std::uint32_t>(left));
    putU16(gif, kGifFrame + 3, static_cast<std::uint32_t>(top));
    putU16(gif, kGifFrame + 5, static_cast<std::uint32_t>(width));
    putU16(gif, kGifFrame + 7, static_cast<std::uint32_t>(height));
    return gif;
}

void gifs(std::vector<Picture>& out) {
    const TypeTable add{out, ".gif"};
    add("gif-sound", encodeGif(), Outcome::Shown);
    // A huge screen alone is no reason to refuse: the frame is small and lies inside it, here and
    // in the next case.
    add("gif-65535-screen-around-a-small-frame", gifWith(65535, 65535, 0, 0, 4, 2), Outcome::Shown);
    add("gif-65535-screen-small-frame-far-inside", gifWith(65535, 65535, 40000, 30000, 4, 2),
        Outcome::Shown);
    add("gif-frame-8192-square-in-a-few-bytes", gifWith(8192, 8192, 0, 0, 8192, 8192),
        Outcome::Refused);
    add("gif-frame-65535-square", gifWith(65535, 65535, 0, 0, 65535, 65535), Outcome::Refused);
    add("gif-frame-of-width-0", gifWith(4, 2, 0, 0, 0, 2), Outcome::Refused);
    add("gif-frame-off-the-screen", gifWith(4, 2, 100, 100, 4, 2), Outcome::Refused);
    // GIF codes have at most 12 bits and start one bit wider than the code size, so 12 would need
    // 13.
    add("gif-lzw-code-size-12", changed(encodeGif(), [](Bytes& b) { b.at(kGifFrame + 10) = 12; }),
        Outcome::Refused);
    add("gif-without-frame",
        changed(encodeGif(),
                [](Bytes& b) {
                    // Drops the frame and puts the trailer byte in its place, so the file ends
                    // properly but shows nothing.
                    b.resize(kGifFrame);
                    b.push_back(0x3B);
                }),
        Outcome::Refused);
    // Keeps the frame descriptor, the code size, the first block's length and a single byte of its
    // data.
    add("gif-cut-inside-the-frame",
        changed(encodeGif(), [](Bytes& b) { b.resize(kGifFrame + 13); }), Outcome::Refused);
}

// --- JPEG ----------------------------------------------------------------------------

Bytes encodeJpeg(int width, int height, J_COLOR_SPACE input, int components, J_COLOR_SPACE stored) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handler ends the program on an error, so a colour combination libjpeg cannot
    // convert does not come back as an exception.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given no buffer, libjpeg allocates one and grows it as needed; it belongs to the caller,
    // hence the free after the copy.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = input;
    // Reads the input colour space set above and picks the stored one from it, so
    // jpeg_set_colorspace has to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width * components));
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<JSAMPLE>((i * 7 + y * 13) & 0xFF);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what is still pending and settles buffer and size, which must not be read before
    // this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes rgbJpeg() { return encodeJpeg(64, 32, JCS_RGB, 3, JCS_YCbCr); }

// The position of the first marker `code` (0xFF, code).
std::size_t markerAt(const Bytes& jpeg, std::uint8_t code) {
    // i + 1 < size keeps the second byte in range and also holds for an empty input, where size -
    // 1 would wrap.
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    }
    throw std::runtime_error("JPEG marker missing");
}

// The frame marker of baseline JPEG, which is what the encoder's defaults produce.
constexpr std::uint8_t kStartOfFrame = 0xC0;
constexpr std::uint8_t kStartOfScan = 0xDA;

// Cut right after the scan header, before the first byte of coded data.
void cutAfterHeader(Bytes& jpeg) {
    const std::size_t scan = markerAt(jpeg, kStartOfScan);
    // The length after the marker is high byte first and counts itself but not the marker: with
    // three components it is 12, so 14 bytes are kept from the marker on.
    jpeg.resize(scan + 2 + (std::size_t{jpeg[scan + 2]} << 8 | jpeg[scan + 3]));
}

void setJpegSize(Bytes& jpeg, std::uint32_t width, std::uint32_t height) {
    // After the marker come two bytes of length and one of precision at +4, then height, width
    // and, at +9, the component count.
    const std::size_t frame = markerAt(jpeg, kStartOfFrame);
    putU16BigEndian(jpeg, frame + 5, height);
    putU16BigEndian(jpeg, frame + 7, width);
}

void jpegs(std::vector<Picture>& out) {
    const TypeTable add{out, ".jpg"};
    add("jpeg-sound", rgbJpeg(), Outcome::Shown);
    add("jpeg-grey", encodeJpeg(64, 32, JCS_GRAYSCALE, 1, JCS_GRAYSCALE), Outcome::Shown);
    add("jpeg-cmyk", encodeJpeg(64, 32, JCS_CMYK, 4, JCS_CMYK), Outcome::Shown);
    add("jpeg-ycck", encodeJpeg(64, 32, JCS_CMYK, 4, JCS_YCCK), Outcome::Shown);
    // Expected to be shown although no coded data is left; the same cut with a claimed 8192 square
    // is expected to be refused.
    add("jpeg-cut-after-the-header", changed(rgbJpeg(), cutAfterHeader), Outcome::Shown);
    add("jpeg-8192-square-cut-after-the-header",
        changed(rgbJpeg(),
                [](Bytes& b) {
                    setJpegSize(b, 8192, 8192);
                    cutAfterHeader(b);
                }),
        Outcome::Refused);
    // 65500 is the longest side libjpeg accepts, so the library's own limit does not turn this one
    // down.
    add("jpeg-65500-square", changed(rgbJpeg(), [](Bytes& b) { setJpegSize(b, 65500, 65500); }),
        Outcome::Refused);
    add("jpeg-precision-12",
        changed(rgbJpeg(), [](Bytes& b) { b.at(markerAt(b, kStartOfFrame) + 4) = 12; }),
        Outcome::Refused);
    // The segment's length and entries are still those of three components.
    add("jpeg-component-count-lies",
        changed(rgbJpeg(), [](Bytes& b) { b.at(markerAt(b, kStartOfFrame) + 9) = 4; }),
        Outcome::Refused);
}

}  // namespace

// Builds everything anew on each call, encoders included, and lets their exceptions through to the
// caller.
std::vector<Picture> pictures() {
    std::vector<Picture> all;
    bitmaps(all);
    icons(all);
    windowsMetafiles(all);
    enhancedMetafiles(all);
    gifs(all);
    jpegs(all);
    return all;
}

}  // namespace hostile
