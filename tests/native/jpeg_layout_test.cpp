// The JPEG marker walk and the copy without metadata: parts found where they lie,
// damaged structures refused, and a stripped copy that decodes to the same pixels.
#include "authoring/jpeg_layout.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "authoring/jpeg_metadata.h"
#include "authoring/jpeg_strip.h"
#include "authoring/spliced_source.h"
#include "tools/media/jpeg_segments.h"
#include "tools/media/pictures.h"

// After <cstdio>: it needs FILE and size_t.
#include <jpeglib.h>

namespace authoring {
namespace {

using media::Bytes;

Bytes photo(int width = 48, int height = 32) {
    return media::encode(media::Jpeg{media::Canvas::drawn(width, height, [](int x, int y) {
        return media::Rgb{static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 90};
    })});
}

Bytes progressive(const Bytes& baseline) {
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    jpeg_error_mgr errors{};
    in.err = out.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, baseline.data(), baseline.size());
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    jpeg_create_compress(&out);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&out, &buffer, &size);
    jpeg_copy_critical_parameters(&in, &out);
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

std::vector<std::uint8_t> decodeRgb(const Bytes& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<std::uint8_t> pixels(std::size_t{info.output_width} * info.output_height * 3);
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
    EXPECT_TRUE(source.read(0, bytes, "copy"));
    return bytes;
}

Bytes stripped(const Bytes& jpeg) {
    glimmer::MemorySource source(jpeg);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    EXPECT_TRUE(layout) << layout.error().message();
    if (!layout) return {};
    return readAll(
        SplicedSource(std::make_unique<glimmer::MemorySource>(jpeg), keptRanges(*layout)));
}

std::vector<std::uint8_t> markersOf(const Bytes& jpeg) {
    glimmer::MemorySource source(jpeg);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    std::vector<std::uint8_t> markers;
    if (!layout) return markers;
    for (const JpegPart& part : layout->parts)
        if (part.kind == JpegPart::Kind::Marker) markers.push_back(part.marker);
    return markers;
}

const Bytes kIcc = [] {
    Bytes payload = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0, 1, 1};
    payload.resize(200, 0x42);
    return media::appSegment(2, payload);
}();
const Bytes kAdobe = media::appSegment(14, {'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 1});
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
        EXPECT_EQ(part.range.offset, next);
        next = part.range.offset + part.range.size;
    }
    EXPECT_EQ(next, jpeg.size());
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
    EXPECT_GT(std::count(markers.begin(), markers.end(), kStartOfScan), 2);
    EXPECT_EQ(markers.back(), kEndOfImage);
    EXPECT_EQ(decodeRgb(stripped(jpeg)), decodeRgb(jpeg));
}

TEST(JpegLayout, DamagedStructuresAreRefusedWithTheirOffset) {
    const Bytes good = photo();
    Bytes shortLength = media::withSegments(good, {{0xFF, 0xE1, 0x00, 0x01}});
    Bytes pastTheEnd = Bytes(good.begin(), good.begin() + 20);
    pastTheEnd[4] = 0x7F;  // the JFIF segment now claims 32 KB
    Bytes noStart = good;
    noStart[1] = 0xD9;
    Bytes secondStart = media::withSegments(good, {{0xFF, 0xD8}});
    const struct {
        const char* name;
        Bytes bytes;
        JpegExtent extent;
        std::uint64_t offset;
    } cases[] = {
        {"no start of image", noStart, JpegExtent::Header, 0},
        {"empty", Bytes{}, JpegExtent::Header, 0},
        {"length below 2", shortLength, JpegExtent::Header, 22},
        {"segment past the end", pastTheEnd, JpegExtent::Whole, 2},
        {"second start of image", secondStart, JpegExtent::Whole, 20},
        {"no scan", Bytes(good.begin(), good.begin() + 20), JpegExtent::Header, 20},
    };
    for (const auto& c : cases) {
        glimmer::MemorySource source(c.bytes);
        auto layout = walkJpeg(source, c.extent);
        ASSERT_FALSE(layout) << c.name;
        EXPECT_EQ(layout.error().kind, glimmer::ErrorKind::BadPicture) << c.name;
        EXPECT_EQ(layout.error().offset, c.offset) << c.name << ": " << layout.error().message();
    }
}

TEST(JpegLayout, EveryTruncationIsWalkedOrRefusedWithinTheBytes) {
    const Bytes jpeg = media::withSegments(photo(), {kXmp, kIptc});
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
    EXPECT_EQ(result.size(), original.size() + kIcc.size() + kAdobe.size());
    EXPECT_EQ(decodeRgb(result), decodeRgb(original));
    glimmer::MemorySource source(result);
    auto layout = walkJpeg(source, JpegExtent::Whole);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(findPersonalMetadata(source, *layout)->any());
}

TEST(JpegStrip, AJpegWithoutMetadataIsCopiedWhole) {
    const Bytes jpeg = photo();
    EXPECT_EQ(stripped(jpeg), jpeg);
}

TEST(SplicedSource, ReadsAcrossRangesAndSkipsEmptyOnes) {
    const Bytes bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    SplicedSource spliced(std::make_unique<glimmer::MemorySource>(bytes),
                          {{8, 2}, {0, 0}, {1, 3}, {9, 0}, {5, 1}});
    ASSERT_EQ(spliced.size(), 6u);
    EXPECT_EQ(readAll(spliced), (Bytes{8, 9, 1, 2, 3, 5}));
    Bytes middle(3);
    ASSERT_TRUE(spliced.read(1, middle, "middle"));
    EXPECT_EQ(middle, (Bytes{9, 1, 2}));
    Bytes past(2);
    EXPECT_FALSE(spliced.read(5, past, "past the end"));
}

}  // namespace
}  // namespace authoring
