// The cheap ways to a list's thumbnail of a converted kind: a WebP decoded scaled, a
// HEIC's own thumbnail where it serves; the whole picture otherwise.
#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/photo_decoders.h"
#include "authoring/raster_pixels.h"
#include "tools/media/photos/photos.h"

namespace authoring {
namespace {

using media::Rgb;
using picture::Size;

// Four to three, the proportions of the 400 x 300 test pictures, so a scaled decode fills the box
// exactly: 400 x 300 times 0.16 is 64 x 48.
constexpr Size kBox{64, 48};
// The picture is painted in one colour and the embedded thumbnail in the other, so the pixel read
// back tells which of the two was decoded.
constexpr Rgb kSea{10, 120, 200}, kLeaf{40, 160, 60};

media::Canvas solid(int width, int height, Rgb colour) {
    return media::Canvas::solid(width, height, colour);
}

TEST(PhotoThumbnailDecode, TakesTheCheapestPixelsThatServe) {
    struct Case {
        const char* what;
        InputKind kind;
        media::Bytes file;
        Size decoded;
        Rgb colour;
    };
    // The last number of a Heic bounds the longer side of its thumbnail: 320 x 240 with 160 is
    // stored as 160 x 120, which covers the 64 x 48 box and is returned at that size, not reduced
    // to the box. With 32 it becomes 32 x 24, too small for the box. A 320 x 320 thumbnail is
    // square while the picture is 4:3, so it would show the wrong shape.
    const Case cases[] = {
        {"WebP, scaled while decoded", InputKind::Webp, media::encode(media::Webp{solid(400, 300, kSea)}),
         {64, 48}, kSea},
        {"WebP smaller than the box, whole", InputKind::Webp,
         media::encode(media::Webp{solid(40, 30, kSea)}), {40, 30}, kSea},
        {"PNG, whole", InputKind::Png, media::encode(media::Png{solid(400, 300, kSea)}), {400, 300},
         kSea},
        {"HEIC, its own thumbnail", InputKind::Heif,
         media::encode(media::Heic{solid(400, 300, kSea), 90, solid(320, 240, kLeaf), 160}), {160, 120},
         kLeaf},
        {"HEIC without a thumbnail, whole", InputKind::Heif,
         media::encode(media::Heic{solid(400, 300, kSea)}), {400, 300}, kSea},
        {"HEIC with a thumbnail of other proportions, whole", InputKind::Heif,
         media::encode(media::Heic{solid(400, 300, kSea), 90, solid(320, 320, kLeaf), 160}), {400, 300},
         kSea},
        {"HEIC with too small a thumbnail, whole", InputKind::Heif,
         media::encode(media::Heic{solid(400, 300, kSea), 90, solid(320, 240, kLeaf), 32}), {400, 300},
         kSea},
    };
    for (const Case& c : cases) {
        const auto raster = photoDecoder(c.kind)->decodeForThumbnail(c.file, kBox);
        // An assertion rather than an expectation, because the raster is dereferenced right after
        // it.
        ASSERT_TRUE(raster) << c.what << ": " << raster.error().message();
        EXPECT_EQ((Size{raster->width, raster->height}), c.decoded) << c.what;
        // Stepping by channels() finds the middle pixel in rasters with and without alpha.
        const std::uint8_t* centre =
            raster->row(raster->height / 2) + raster->width / 2 * raster->channels();
        // Lossy coding may shift a colour a little. The two test colours differ by at least 30 in
        // each channel, so a tolerance of 8 cannot take one for the other.
        EXPECT_NEAR(centre[0], c.colour.r, 8) << c.what;
        EXPECT_NEAR(centre[1], c.colour.g, 8) << c.what;
        EXPECT_NEAR(centre[2], c.colour.b, 8) << c.what;
    }
}

TEST(PhotoThumbnailDecode, ADamagedFileIsRefusedAsTheWholeDecodeRefusesIt) {
    media::Bytes webp = media::encode(media::Webp{solid(400, 300, kSea)});
    // The front half stays intact, so the decoder meets a file that begins properly and then ends
    // early.
    webp.resize(webp.size() / 2);
    EXPECT_FALSE(photoDecoder(InputKind::Webp)->decodeForThumbnail(webp, kBox));
    media::Bytes heic =
        media::encode(media::Heic{solid(400, 300, kSea), 90, solid(320, 240, kLeaf), 160});
    heic.resize(heic.size() / 2);
    EXPECT_FALSE(photoDecoder(InputKind::Heif)->decodeForThumbnail(heic, kBox));
}

// Squares of pixels averaged premultiplied: a clear pixel adds nothing to the colour, and
// what lies beyond the last whole square is left out.
TEST(PhotoThumbnailDecode, RastersAreReducedBySquaresPremultiplied) {
    // Five columns reduced by squares of two leave the fifth without a partner; its 9s must not
    // show up in the result.
    auto raster = allocateRaster(5, 2, PixelLayout::Rgba);
    ASSERT_TRUE(raster);
    const std::uint8_t rows[2][20] = {
        {200, 100, 0, 255, 0, 0, 0, 0, 10, 20, 30, 255, 10, 20, 30, 255, 9, 9, 9, 9},
        {200, 100, 0, 255, 0, 0, 0, 0, 10, 20, 30, 255, 10, 20, 30, 255, 9, 9, 9, 9},
    };
    for (int y = 0; y < 2; ++y) std::copy(rows[y], rows[y] + 20, raster->row(y));
    const auto reduced = reducedPixels(*raster, 2);
    ASSERT_TRUE(reduced);
    ASSERT_EQ(reduced->size, (Size{2, 1}));
    // Half covered by an opaque (200, 100, 0): alpha 128, colour premultiplied to half.
    EXPECT_EQ(reduced->pixels[0], 0x80643200u);
    // Pixels are packed with alpha in the top byte, then red, green and blue: 10, 20, 30 is 0A,
    // 14, 1E. Four equal opaque pixels average to themselves.
    EXPECT_EQ(reduced->pixels[1], 0xFF0A141Eu);

    auto rgb = allocateRaster(2, 2, PixelLayout::Rgb);
    ASSERT_TRUE(rgb);
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 6; ++i) rgb->row(y)[i] = static_cast<std::uint8_t>(y * 100 + i);
    // A square of one keeps each pixel, so this checks only the repacking: three channels gain an
    // alpha of FF.
    const auto opaque = reducedPixels(*rgb, 1);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->pixels[3], 0xFF676869u);  // row 1, column 1: (103, 104, 105)
}

}  // namespace
}  // namespace authoring
