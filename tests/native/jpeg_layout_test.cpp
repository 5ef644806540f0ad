// The JPEG marker walk and the copy without metadata: parts found where they lie,
// damaged structures refused, and a stripped copy that decodes to the same pixels.
#include "picture/jpeg_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "authoring/jpeg_metadata.h"
#include "authoring/jpeg_strip.h"
#include "authoring/spliced_source.h"
#include "picture/exif_reader.h"
#include "tools/media/jpeg_segments.h"
#include "tools/media/pictures.h"

// After <cstdio>: it needs FILE and size_t.
#include <jpeglib.h>

namespace authoring {
namespace {

using media::Bytes;
using picture::JpegExtent;
using picture::JpegLayout;
using picture::JpegPart;
using picture::walkJpeg;
using namespace picture::jpeg_marker;

// At the default size the colours rise without wrapping: red reaches 47 * 5 = 235 and green 31 * 7
// = 217. A picture wider than 52 or higher than 37 pixels would overflow the byte and start again
// near 0.
Bytes photo(int width = 48, int height = 32) {
    return media::encode(media::Jpeg{media::Canvas::drawn(width, height, [](int x, int y) {
        return media::Rgb{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 90};
    })});
}

// Rewrites a baseline JPEG as a progressive one by moving its DCT coefficients, without decoding
// to pixels, so nothing is quantised a second time. Both codec objects share one error manager,
// and libjpeg's standard one ends the process on a fatal error, so there are no failures to check
// for here.
Bytes progressive(const Bytes& baseline) {
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    jpeg_error_mgr errors{};
    in.err = out.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, baseline.data(), baseline.size());
    jpeg_read_header(&in, TRUE);
    // These arrays live in memory that belongs to the decompressor, so it must not be finished or
    // destroyed before the compressor has written them out.
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    jpeg_create_compress(&out);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and leaves it to the caller to free. The
    // pointer and the size are final after jpeg_finish_compress, which is why the result is copied
    // after that call and before the free.
    jpeg_mem_dest(&out, &buffer, &size);
    jpeg_copy_critical_parameters(&in, &out);
    // Has to follow the copying of the parameters, which resets the compressor to its defaults and
    // would discard the scan script set up here.
    jpeg_simple_progression(&out);
    jpeg_write_coefficients(&out, coefficients);
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    Bytes result(buffer, buffer + size);
    jpeg_destroy_compress(&out);
    jpeg_destroy_decompress(&in);
    std::free(buffer);
    return result;
}

// Decodes to packed rows of three bytes per pixel, so that two files can be compared by what they
// show. The buffer size assumes a colour picture; a greyscale one would come out with one byte per
// pixel.
std::vector<std::uint8_t> decodeRgb(const Bytes& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // The output size is settled by jpeg_start_decompress, so the buffer can't be sized earlier.
    std::vector<std::uint8_t> pixels(std::size_t{info.output_width} * info.output_height * 3);
    // libjpeg advances output_scanline as it delivers rows, which both ends the loop and picks the
    // place of the next row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &pixels[std::size_t{info.output_scanline} * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

Bytes readAll(const glimmer::ByteSource& source) {
    Bytes bytes(static_cast<std::size_t>(source.size()));
    // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
    // function that returns one.
    EXPECT_TRUE(source.read(0, bytes, "copy"));
    return bytes;
}

// Takes the same steps as a copy without metadata: walk the file, choose the ranges to keep, and
// read them as one joined source. The ranges are offsets into the original, so the spliced source
// gets a second source over the very same bytes. A failed walk is reported and gives an empty
// result.
Bytes stripped(const Bytes& jpeg) {
    glimmer::MemorySource source(jpeg);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    EXPECT_TRUE(layout) << layout.error().message();
    if (!layout) return {};
    return readAll(
        SplicedSource(std::make_unique<glimmer::MemorySource>(jpeg), keptRanges(*layout)));
}

// Lists marker codes in file order. Scan data and trailers are left out, so equal lists don't
// prove equal files, and a file that can't be walked gives an empty list.
std::vector<std::uint8_t> markersOf(const Bytes& jpeg) {
    glimmer::MemorySource source(jpeg);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    std::vector<std::uint8_t> markers;
    if (!layout) return markers;
    for (const JpegPart& part : layout->parts)
        if (part.kind == JpegPart::Kind::Marker) markers.push_back(part.marker);
    return markers;
}

// The name and its zero byte are followed by 1, 1, meaning chunk 1 of 1. The filler brings the
// payload to 200 bytes; it is no real profile, but a copy need not understand it.
const Bytes kIcc = [] {
    Bytes payload = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0, 1, 1};
    payload.resize(200, 0x42);
    return media::appSegment(2, payload);
}();
const Bytes kAdobe = media::appSegment(14, {'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 1});
// A big-endian TIFF header whose first directory would start at offset 8, just where the data
// ends. It is enough to be recognised as EXIF but holds no entries.
const Bytes kExif = media::appSegment(1, {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8});
const Bytes kXmp = media::xmpSegment(
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF><rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitude="52,31.2N"/></rdf:RDF></x:xmpmeta>)");
const Bytes kIptc = media::iptcSegment({{80, "A. Photographer"}});

TEST(JpegLayout, FindsEverySegmentAndTheScanDataBetweenThem) {
    const Bytes jpeg = media::withSegments(photo(), {kExif, media::commentSegment("hello")});
    glimmer::MemorySource source(jpeg);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    ASSERT_TRUE(layout) << layout.error().message();
    EXPECT_TRUE(layout->complete);
    // The parts cover the file without gap or overlap.
    std::uint64_t next = 0;
    for (const JpegPart& part : layout->parts) {
        // Holds because this file has no fill or stray bytes between its segments. Where there are
        // some, the walk skips them and leaves a gap, as the small files below show.
        EXPECT_EQ(part.range.offset, next);
        next = part.range.offset + part.range.size;
    }
    EXPECT_EQ(next, jpeg.size());
    // Parts 0 and 1 are the start of image and the JFIF segment; the inserted segments follow
    // them.
    EXPECT_TRUE(layout->parts.at(2).isApp(1));
    EXPECT_TRUE(layout->parts.at(2).identifiedAs("Exif"));
    EXPECT_EQ(layout->parts.at(3).marker, kComment);
    EXPECT_EQ(layout->parts.back().marker, kEndOfImage);
}

TEST(JpegLayout, HeaderWalkStopsAtTheFirstScan) {
    const Bytes jpeg = photo();
    glimmer::MemorySource source(jpeg);
    auto layout = walkJpeg(source, JpegExtent::Header);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->parts.back().marker, kStartOfScan);
}

TEST(JpegLayout, ProgressiveScansAndTheirTablesAreWalked) {
    const Bytes jpeg = media::withSegments(progressive(photo()), {kXmp});
    const auto markers = markersOf(jpeg);
    // A baseline photo may have a single scan, so the count shows that the walk goes on past the
    // first scan's data and through the tables between scans.
    EXPECT_GT(std::count(markers.begin(), markers.end(), kStartOfScan), 2);
    EXPECT_EQ(markers.back(), kEndOfImage);
    EXPECT_EQ(decodeRgb(stripped(jpeg)), decodeRgb(jpeg));
}

Bytes join(std::initializer_list<Bytes> pieces) {
    Bytes joined;
    for (const Bytes& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

// The parts as "FFE1@2+18" (marker, offset, size), "data@36+9" and "trailer@47+4".
std::string describe(const JpegLayout& layout) {
    std::string text;
    for (const JpegPart& part : layout.parts) {
        if (!text.empty()) text += ' ';
        if (part.kind == JpegPart::Kind::Marker) {
            char code[8];
            // Four characters and the terminating zero, so the buffer of 8 is enough for any
            // marker byte.
            std::snprintf(code, sizeof code, "FF%02X", part.marker);
            text += code;
        } else {
            text += part.kind == JpegPart::Kind::ScanData ? "data" : "trailer";
        }
        text += "@" + std::to_string(part.range.offset) + "+" + std::to_string(part.range.size);
    }
    return text;
}

const Bytes kStart = {0xFF, 0xD8};
const Bytes kEnd = {0xFF, 0xD9};
// The length field counts its own two bytes but not the marker: 0x0010 is 16, made up of 2 for the
// length and 14 of payload, and the whole segment takes 18 bytes. In the same way the note takes 6
// bytes and the scan header 10.
const Bytes kExifSegment = {0xFF, 0xE1, 0x00, 0x10, 'E', 'x', 'i', 'f', 0,
                            0,    'M',  'M',  0,    42,  0,   0,   0,   8};
const Bytes kNote = {0xFF, 0xFE, 0x00, 0x04, 'h', 'i'};
const Bytes kScan = {0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 0x3F, 0};
// Stuffed 0x00 and a restart marker stay inside the data, and so does the fill in front
// of the end of image.
const Bytes kData = {0x11, 0x22, 0xFF, 0x00, 0x33, 0xFF, 0xD0, 0x44, 0xFF};

TEST(JpegLayout, PartsOfSmallFilesAreFoundWhereTheyLie) {
    // Adding up the pieces gives the offsets expected below: 2 + 18 = 20 for the note, + 6 = 26
    // for the scan header, + 10 = 36 for the data, + 9 = 45 for the end of image, and + 2 = 47 for
    // the trailer.
    const Bytes whole =
        join({kStart, kExifSegment, kNote, kScan, kData, kEnd, {'t', 'a', 'i', 'l'}});
    // A walk is complete once it has met the end of image. A header walk normally stops before
    // that, but it is complete when the end of image comes before any scan. Fill and stray bytes
    // belong to no part: after two of them the note is listed at 4, not at 2. A scan directly
    // followed by another marker gets no empty data part.
    const struct {
        const char* name;
        Bytes bytes;
        JpegExtent extent;
        const char* parts;
        bool complete;
    } cases[] = {
        {"a whole walk", whole, JpegExtent::Whole,
         "FFD8@0+2 FFE1@2+18 FFFE@20+6 FFDA@26+10 data@36+9 FFD9@45+2 trailer@47+4", true},
        {"a header walk ends with the start of scan", whole, JpegExtent::Header,
         "FFD8@0+2 FFE1@2+18 FFFE@20+6 FFDA@26+10", false},
        {"fill bytes in front of a marker", join({kStart, {0xFF, 0xFF}, kNote, kScan}),
         JpegExtent::Header, "FFD8@0+2 FFFE@4+6 FFDA@10+10", false},
        {"stray bytes between segments", join({kStart, {0x00, 0x12}, kNote, kScan}),
         JpegExtent::Header, "FFD8@0+2 FFFE@4+6 FFDA@10+10", false},
        {"restart and TEM markers outside a scan", join({kStart, {0xFF, 0xD3, 0xFF, 0x01}, kScan}),
         JpegExtent::Header, "FFD8@0+2 FFD3@2+2 FF01@4+2 FFDA@6+10", false},
        {"a segment with an empty payload", join({kStart, {0xFF, 0xE5, 0x00, 0x02}, kScan}),
         JpegExtent::Header, "FFD8@0+2 FFE5@2+4 FFDA@6+10", false},
        {"an end of image before any scan", join({kStart, kEnd}), JpegExtent::Header,
         "FFD8@0+2 FFD9@2+2", true},
        {"scans one after another, one without data",
         join({kStart, kScan, {0x11}, kScan, kScan, kEnd}), JpegExtent::Whole,
         "FFD8@0+2 FFDA@2+10 data@12+1 FFDA@13+10 FFDA@23+10 FFD9@33+2", true},
        {"scan data running to the end of the file", join({kStart, kScan, {0x11, 0x22}}),
         JpegExtent::Whole, "FFD8@0+2 FFDA@2+10 data@12+2", false},
    };
    for (const auto& c : cases) {
        glimmer::MemorySource source(c.bytes);
        auto layout = walkJpeg(source, c.extent);
        ASSERT_TRUE(layout) << c.name << ": " << layout.error().message();
        EXPECT_EQ(describe(*layout), c.parts) << c.name;
        EXPECT_EQ(layout->complete, c.complete) << c.name;
    }
    glimmer::MemorySource source(whole);
    auto layout = walkJpeg(source, JpegExtent::Header);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->parts.at(1).isExif());
    // The payload starts after the marker and the length, at 2 + 4 = 6, and 18 - 4 = 14 bytes
    // remain.
    EXPECT_EQ(layout->parts.at(1).payload(), (glimmer::Block{6, 14}));
    EXPECT_TRUE(layout->parts.at(2).isComment());
}

// Each refusal, with the offset and context users are shown. The saver's search for the
// EXIF data walks the same markers: it refuses as a header walk does, and shows the
// picture as stored.
TEST(JpegLayout, DamagedStructuresAreRefusedWithTheirOffset) {
    const Bytes good = photo();
    // The start of image and the JFIF segment take 2 + 18 = 20 bytes, so the inserted marker lies
    // at 20 and its length at 22, the offset expected below.
    Bytes shortLength = media::withSegments(good, {{0xFF, 0xE1, 0x00, 0x01}});
    Bytes pastTheEnd = Bytes(good.begin(), good.begin() + 20);
    pastTheEnd[4] = 0x7F;  // the JFIF segment now claims 32 KB
    Bytes noStart = good;
    noStart[1] = 0xD9;
    Bytes secondStart = media::withSegments(good, {{0xFF, 0xD8}});
    // The offset tells what was at fault. A bad or cut-off length points at the length field, 4 in
    // the short files, while a segment that runs past the end points at its marker, 2. A file that
    // simply stops points at its end.
    const struct {
        const char* name;
        Bytes bytes;
        JpegExtent extent;
        std::uint64_t offset;
        const char* context;
    } cases[] = {
        {"empty", Bytes{}, JpegExtent::Header, 0, "JPEG: start of image"},
        {"no start of image", noStart, JpegExtent::Header, 0, "JPEG: start of image"},
        {"an end of image first",
         {0xFF, 0xD9, 0xFF, 0xD9},
         JpegExtent::Header,
         0,
         "JPEG: start of image"},
        {"ends after the start", {0xFF, 0xD8}, JpegExtent::Header, 2, "JPEG: segments"},
        {"no scan", Bytes(good.begin(), good.begin() + 20), JpegExtent::Header, 20,
         "JPEG: segments"},
        {"stray bytes and no marker after them",
         {0xFF, 0xD8, 0x12, 0x34},
         JpegExtent::Header,
         2,
         "JPEG: marker"},
        {"ends in fill bytes", {0xFF, 0xD8, 0xFF, 0xFF}, JpegExtent::Header, 4, "JPEG: marker"},
        {"0x00 where a marker must be",
         {0xFF, 0xD8, 0xFF, 0x00, 0x00, 0x04},
         JpegExtent::Header,
         2,
         "JPEG: marker"},
        {"second start of image", secondStart, JpegExtent::Whole, 20, "JPEG: marker"},
        {"ends in the length",
         {0xFF, 0xD8, 0xFF, 0xE1, 0x00},
         JpegExtent::Header,
         4,
         "JPEG: segment length"},
        {"length below 2",
         {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x01},
         JpegExtent::Header,
         4,
         "JPEG: segment length"},
        {"length below 2 in a photo", shortLength, JpegExtent::Header, 22, "JPEG: segment length"},
        {"segment past the end",
         {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x09, 'E', 'x'},
         JpegExtent::Header,
         2,
         "JPEG: segment"},
        {"segment past the end of a photo", pastTheEnd, JpegExtent::Whole, 2, "JPEG: segment"},
        {"scan header past the end",
         {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1},
         JpegExtent::Header,
         2,
         "JPEG: segment"},
    };
    for (const auto& c : cases) {
        glimmer::MemorySource source(c.bytes);
        auto layout = walkJpeg(source, c.extent);
        ASSERT_FALSE(layout) << c.name;
        EXPECT_EQ(layout.error().kind, glimmer::ErrorKind::BadPicture) << c.name;
        EXPECT_EQ(layout.error().offset, c.offset) << c.name << ": " << layout.error().message();
        EXPECT_EQ(layout.error().context, c.context) << c.name;

        // The damage lies before the first scan in every case, so a header walk refuses even the
        // files walked whole above. The search for EXIF data must fail with the same message, and
        // the orientation must fall back to upright.
        auto header = walkJpeg(source, JpegExtent::Header);
        ASSERT_FALSE(header) << c.name;
        const auto exif = picture::findExifData(c.bytes);
        ASSERT_FALSE(exif) << c.name;
        EXPECT_EQ(exif.error().message(), header.error().message()) << c.name;
        EXPECT_EQ(picture::jpegOrientation(c.bytes), picture::Orientation::Upright) << c.name;
    }
}

TEST(JpegLayout, EveryTruncationIsWalkedOrRefusedWithinTheBytes) {
    const Bytes jpeg = media::withSegments(photo(), {kXmp, kIptc});
    // Every cut loses at least the last byte of the end of image, so no walk may call itself
    // complete. A cut inside the scan data can still be walked; one inside a segment may be
    // refused, which is fine here. What was walked must also be readable by the metadata search,
    // so no part may reach past the cut.
    for (std::size_t n = 0; n < jpeg.size(); ++n) {
        const Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(n));
        glimmer::MemorySource source(cut);
        auto layout = walkJpeg(source, JpegExtent::Whole);
        if (layout) {
            EXPECT_FALSE(layout->complete) << n;
            EXPECT_TRUE(findPersonalMetadata(source, *layout)) << n;
        }
    }
}

TEST(JpegStrip, KeepsWhatThePictureNeedsAndDropsTheRest) {
    const Bytes original = photo();
    // Two of these segments are APP2, the ICC profile and the one starting with MPF, and just the
    // profile is expected to stay. The choice therefore has to look at the identifier and not at
    // the marker number alone.
    Bytes jpeg = media::withSegments(
        original, {kExif, kIcc, kXmp, kIptc, media::commentSegment("taken at home"), kAdobe,
                   media::appSegment(2, {'M', 'P', 'F', 0, 1, 2}), media::appSegment(11, {1, 2})});
    const Bytes trailer = {'t', 'r', 'a', 'i', 'l', 'e', 'r'};
    jpeg.insert(jpeg.end(), trailer.begin(), trailer.end());
    const Bytes result = stripped(jpeg);
    const std::vector<std::uint8_t> expected = [&] {
        auto m = markersOf(original);
        m.insert(m.begin() + 2, {0xE2, 0xEE});  // ICC_PROFILE, Adobe, after JFIF
        return m;
    }();
    EXPECT_EQ(markersOf(result), expected);
    // The list of markers can't show a trailer or a shortened segment. The exact size does: the
    // original plus the two kept segments, with nothing left of the trailer.
    EXPECT_EQ(result.size(), original.size() + kIcc.size() + kAdobe.size());
    EXPECT_EQ(decodeRgb(result), decodeRgb(original));
    glimmer::MemorySource source(result);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(findPersonalMetadata(source, *layout)->any());
}

TEST(JpegStrip, AJpegWithoutMetadataIsCopiedWhole) {
    const Bytes jpeg = photo();
    // Byte for byte equality also shows that the JFIF segment is kept.
    EXPECT_EQ(stripped(jpeg), jpeg);
}

TEST(SplicedSource, ReadsAcrossRangesAndSkipsEmptyOnes) {
    const Bytes bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each range is an offset and a size: {8, 2} gives 8 and 9, {1, 3} gives 1, 2 and 3, and {5,
    // 1} gives 5, six bytes in all. Ranges are read in the order listed, not in file order.
    SplicedSource spliced(std::make_unique<glimmer::MemorySource>(bytes),
                          {{8, 2}, {0, 0}, {1, 3}, {9, 0}, {5, 1}});
    ASSERT_EQ(spliced.size(), 6u);
    EXPECT_EQ(readAll(spliced), (Bytes{8, 9, 1, 2, 3, 5}));
    Bytes middle(3);
    // Starts inside the first range and has to step over the empty one to reach the next: 9, then
    // 1 and 2.
    ASSERT_TRUE(spliced.read(1, middle, "middle"));
    EXPECT_EQ(middle, (Bytes{9, 1, 2}));
    Bytes past(2);
    // One byte is left at position 5 and two are asked for, so the read fails instead of returning
    // less.
    EXPECT_FALSE(spliced.read(5, past, "past the end"));
}

}  // namespace
}  // namespace authoring
