// The decisions and steps of converting a picture: recognition by bytes, composing over
// the gradient's start colour, the JPEG encoder's subsampling and quality.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <string>
#include <vector>

#include "authoring/compose_over.h"
#include "authoring/input_kind.h"
#include "authoring/jpeg_encoder.h"
#include "authoring/photo_conversion.h"

namespace authoring {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::string_literals;

// A plain literal passed in ends at its first NUL, so inputs with zero bytes inside need the `s`
// suffix to arrive whole.
Bytes bytesOf(std::string text) { return Bytes(text.begin(), text.end()); }

// An ISO base media file's start: box size, "ftyp", major brand, version, compatible ones.
Bytes ftyp(std::uint32_t boxSize, std::string major, std::string compatible) {
    // The size is written as given, big-endian, whatever the real length. With 16 the box ends
    // after the version, so a brand that follows lies outside it. With 256 the bytes are 00 00 01
    // 00, the same four that open an icon file, so telling the two apart needs the "ftyp" behind
    // them.
    Bytes b = {static_cast<std::uint8_t>(boxSize >> 24), static_cast<std::uint8_t>(boxSize >> 16),
               static_cast<std::uint8_t>(boxSize >> 8), static_cast<std::uint8_t>(boxSize)};
    // The four version bytes are built by count, because zeros written in a literal would end it
    // early.
    for (char c : "ftyp" + major + std::string(4, '\0') + compatible) b.push_back(c);
    return b;
}

TEST(RecogniseInput, ByTheFirstBytesAlone) {
    // 44 bytes are just enough for the enhanced metafile's marks: record type 1 at the start and
    // the signature at offset 40.
    Bytes emf(44, 0);
    emf[0] = 1;
    std::copy_n(" EMF", 4, emf.begin() + 40);
    struct Case {
        const char* what;
        Bytes head;
        std::optional<InputKind> kind;
    } cases[] = {
        {"PNG", bytesOf("\x89PNG\r\n\x1a\n rest"), InputKind::Png},
        {"WebP", bytesOf("RIFF\x10\0\0\0WEBPVP8 "s), InputKind::Webp},
        {"a WAVE is not a picture", bytesOf("RIFF\x10\0\0\0WAVEfmt "s), std::nullopt},
        {"HEIC", ftyp(24, "heic", "mif1heic"), InputKind::Heif},
        {"HEIF by a compatible brand", ftyp(24, "abcd", "heix"), InputKind::Heif},
        {"an ftyp box of 256 bytes is no icon", ftyp(256, "mif1", ""), InputKind::Heif},
        {"AVIF alone", ftyp(24, "avif", "avis"), std::nullopt},
        {"a brand beyond the box does not count", ftyp(16, "isom", "heic"), std::nullopt},
        {"MP4 video", ftyp(24, "isom", "mp41"), std::nullopt},
        {"icon", Bytes{0, 0, 1, 0, 1, 0}, InputKind::Icon},
        {"enhanced metafile", emf, InputKind::EnhancedMetafile},
        {"placeable metafile", Bytes{0xD7, 0xCD, 0xC6, 0x9A}, InputKind::Metafile},
        {"JPEG", Bytes{0xFF, 0xD8, 0xFF}, InputKind::Jpeg},
        {"one byte", Bytes{0xFF}, std::nullopt},
        {"nothing", Bytes{}, std::nullopt},
        {"text", bytesOf("GIF is a word"), std::nullopt},
    };
    // `what` names the failing row, as the bytes alone would say little.
    for (const Case& c : cases) EXPECT_EQ(recogniseInput(c.head), c.kind) << c.what;
}

TEST(ComposeOver, TransparencyShowsTheColourBehind) {
    // Two pixels a row, rows padded to 12 bytes: nothing may move between rows.
    Bytes pixels = {255, 0, 0, 255, 255, 0, 0, 0,   9, 9, 9, 9,
                    0,   0, 255, 128, 10, 20, 30, 1, 9, 9, 9, 9};
    Raster raster{2, 2, PixelLayout::Rgba, 12, pixels.data(), nullptr};
    // The colour is 0x00BBGGRR, so red 0x20 is the lowest byte. For the pixel with alpha 128, blue
    // becomes (255 * 128 + 96 * 127) / 255 = 175.8, rounded to 176, and red 32 * 127 / 255 = 15.9,
    // rounded to 16.
    composeOver(raster, 0x00604020);  // #204060
    // The raster is rewritten in place with three bytes a pixel, while rows still start 12 bytes
    // apart.
    EXPECT_EQ(raster.layout, PixelLayout::Rgb);
    // The opaque pixel is unchanged. The fully transparent one loses its own red and moves from
    // offset 4 to offset 3.
    EXPECT_EQ(Bytes(pixels.begin(), pixels.begin() + 6), (Bytes{255, 0, 0, 0x20, 0x40, 0x60}));
    // Half covered: halfway between blue and the colour behind, rounded; almost
    // transparent: the colour behind.
    EXPECT_EQ(Bytes(pixels.begin() + 12, pixels.begin() + 18),
              (Bytes{0x10, 0x20, 176, 0x20, 0x40, 0x60}));
}

TEST(JpegEncoder, HalvedColourOnlyAboveTwoMegapixels) {
    // The limit itself still keeps full colour: 2000 x 1000 is exactly 2,000,000 pixels, and one
    // more column tips it over.
    EXPECT_EQ(subsamplingFor({2000, 1000}), ChromaSubsampling::Full444);
    EXPECT_EQ(subsamplingFor({2001, 1000}), ChromaSubsampling::Half420);
    EXPECT_EQ(subsamplingFor({640, 480}), ChromaSubsampling::Full444);
    EXPECT_EQ(subsamplingFor({4000, 3000}), ChromaSubsampling::Half420);

    // And the encoder writes what was decided.
    for (auto [width, subsampling] : {std::pair{64, TJSAMP_444}, {1500, TJSAMP_420}}) {
        // The rasters are square, so `width` also serves as the row count: 64 gives 4,096 pixels,
        // 1500 gives 2,250,000, one on each side of the limit.
        auto raster = allocateRaster(width, width, PixelLayout::Rgb);
        ASSERT_TRUE(raster);
        std::fill_n(raster->pixels, raster->stride * width, 128);
        auto jpeg = encodeJpeg(*raster, 92);
        ASSERT_TRUE(jpeg) << jpeg.error().message();
        // The handle is released even when an ASSERT below leaves the test early.
        std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
        // `sampling` starts at -1 because TJSAMP_444 is 0: a value never filled in must not pass
        // for it.
        int w = 0, h = 0, sampling = -1, colours = 0;
        const auto bytes = jpeg->bytes();
        // Only the header is parsed; size and subsampling are known without decoding any pixels.
        ASSERT_EQ(tjDecompressHeader3(decoder.get(), bytes.data(), bytes.size(), &w, &h,
                                      &sampling, &colours),
                  0);
        EXPECT_EQ(w, width);
        EXPECT_EQ(sampling, subsampling) << width;
    }
}

TEST(Conversion, QualityAndStepsShapeTheResult) {
    // Noise gives the quality setting much detail to discard, so file sizes differ clearly; an
    // even picture might come out nearly the same size at each quality. The formula is
    // deterministic, so each call yields the same pixels.
    auto noise = [] {
        auto raster = allocateRaster(96, 64, PixelLayout::Rgb);
        for (std::size_t i = 0; i < raster->stride * 64; ++i)
            raster->pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
        return *raster;
    };
    auto sizeAt = [&](int quality) {
        auto jpeg = convertRaster(noise(), {quality, 0, {}});
        // A refused conversion counts as 0 bytes.
        return jpeg ? jpeg->bytes().size() : 0;
    };
    EXPECT_LT(sizeAt(50), sizeAt(92));
    EXPECT_LT(sizeAt(92), sizeAt(100));

    // Steps come after composing: they see RGB, in order; a refusal stops the conversion.
    std::vector<std::string> seen;
    ConversionSettings settings;
    // The steps hold `seen` by reference, so it has to outlive the conversion. A default Status
    // lets the conversion go on to the next step.
    settings.steps = {[&](Raster& r) {
                          seen.push_back(r.layout == PixelLayout::Rgb ? "rgb" : "rgba");
                          return glimmer::Status();
                      },
                      [&](Raster&) -> glimmer::Status {
                          seen.push_back("refuse");
                          return glimmer::makeError(glimmer::ErrorKind::BadPicture, std::nullopt,
                                                    "step", "too small");
                      }};
    // The raster starts as RGBA, so "rgb" recorded by the first step proves that composing has
    // already happened.
    auto rgba = allocateRaster(4, 4, PixelLayout::Rgba);
    std::fill_n(rgba->pixels, rgba->stride * 4, 0);
    auto refused = convertRaster(*rgba, settings);
    ASSERT_FALSE(refused);
    // The middle of the message comes from the error kind; the step supplies the name in front and
    // the detail in brackets.
    EXPECT_EQ(refused.error().message(), "step: damaged or unsupported picture (too small)");
    EXPECT_EQ(seen, (std::vector<std::string>{"rgb", "refuse"}));
}

}  // namespace
}  // namespace authoring
