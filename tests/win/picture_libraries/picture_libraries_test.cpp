// The picture libraries as install-deps.sh cross-built them, each decoding a small
// picture that Debian's own builds wrote (make-fixtures.sh): a library that links but
// decodes wrongly for this target fails here. The pictures are 16 x 16 in quadrants red,
// green / blue, white, but for the animation: an 8 x 8 red frame, then a blue one.
#include <gtest/gtest.h>

#include <libheif/heif.h>
#include <spng.h>
#include <turbojpeg.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include "library_fixtures.h"

namespace {

// One colour in the order red, green, blue, each 0 to 255; the ints leave room for the signed
// differences a tolerance check takes.
struct Rgb {
    int r, g, b;
};

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// Decoded pixels, `channels` bytes each (RGB first), rows `stride` bytes apart.
struct Pixels {
    // The view owns nothing: data points into a caller's vector or a library's buffer, which must
    // outlive it.
    int width = 0, height = 0, channels = 3, stride = 0;
    const unsigned char* data = nullptr;

    Rgb at(int x, int y) const {
        // With 3 channels and a stride of 48, pixel (11, 4) starts at byte 4 * 48 + 11 * 3 = 225.
        // Nothing checks the range here, so callers make sure of the size first. A fourth channel
        // is stepped over, not returned.
        const unsigned char* p = data + y * stride + x * channels;
        return {p[0], p[1], p[2]};
    }
};

// Each channel is compared on its own and the limit is inclusive, so a tolerance of 0 asks for the
// exact colour.
void expectNear(Rgb actual, Rgb expected, int tolerance, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// The quadrants given top left, top right, bottom left, bottom right, each checked at
// its centre; the top left one also at the picture's corner.
void expectQuadrants(const Pixels& pixels, Rgb tl, Rgb tr, Rgb bl, Rgb br, int tolerance) {
    // A wrong size ends the check here, before any pixel is read: the points below reach 11, so a
    // smaller picture would be read past its end.
    ASSERT_EQ(pixels.width, 16);
    ASSERT_EQ(pixels.height, 16);
    expectNear(pixels.at(0, 0), tl, tolerance, "corner");
    // The quadrants meet between 7 and 8, so points at 4 and 11 keep three pixels between
    // themselves and the border, where lossy coding mixes neighbouring colours.
    expectNear(pixels.at(4, 4), tl, tolerance, "top left");
    expectNear(pixels.at(11, 4), tr, tolerance, "top right");
    expectNear(pixels.at(4, 11), bl, tolerance, "bottom left");
    expectNear(pixels.at(11, 11), br, tolerance, "bottom right");
}

// The reference is to the shared fixture itself; a test that changes the bytes must take a copy.
// An unknown name throws instead of giving an empty picture.
const std::vector<unsigned char>& fixture(const char* name) { return kFixtures.at(name); }

TEST(PictureLibraries, LibspngDecodesPng) {
    const auto& png = fixture("quadrants.png");
    // The deleter frees the context also when an ASSERT returns early; the other library objects
    // below are held for the same reason.
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), spng_ctx_free);
    // The context reads from this buffer while decoding and does not own it, so the bytes must
    // stay in place until the decoding is done.
    ASSERT_EQ(spng_set_png_buffer(ctx.get(), png.data(), png.size()), 0);
    spng_ihdr ihdr{};
    ASSERT_EQ(spng_get_ihdr(ctx.get(), &ihdr), 0);
    std::size_t size = 0;
    // The size depends on the output format asked for, not the file's own, so the same format must
    // go to the decoding call: here 16 * 16 * 3 = 768 bytes.
    ASSERT_EQ(spng_decoded_image_size(ctx.get(), SPNG_FMT_RGB8, &size), 0);
    std::vector<unsigned char> rgb(size);
    ASSERT_EQ(spng_decode_image(ctx.get(), rgb.data(), size, SPNG_FMT_RGB8, 0), 0);
    const int width = static_cast<int>(ihdr.width), height = static_cast<int>(ihdr.height);
    expectQuadrants({width, height, 3, width * 3, rgb.data()}, kRed, kGreen, kBlue, kWhite, 0);
}

TEST(PictureLibraries, LibspngRefusesADamagedPng) {
    // A byte in the middle of the compressed pixels changed: zlib's checks or the chunk's
    // CRC refuse it.
    auto png = fixture("quadrants.png");
    // The array also holds a terminating zero; the search ends at kIdat + 4 to leave it out.
    const char kIdat[] = "IDAT";
    const auto idat = std::search(png.begin(), png.end(), kIdat, kIdat + 4);
    ASSERT_NE(idat, png.end());
    // A chunk's big-endian length stands in the four bytes before its type. The lower two are
    // enough for data under 65536 bytes: 0x01 0x02 would give 258.
    const int length = (idat[-2] << 8) | idat[-1];
    // The data begins after the four type letters; a length of 258 would change idat[133]. XOR
    // with a value other than zero is sure to alter the byte.
    idat[4 + length / 2] ^= 0x55;
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(0), spng_ctx_free);
    ASSERT_EQ(spng_set_png_buffer(ctx.get(), png.data(), png.size()), 0);
    // This is all the room a 16 x 16 RGB picture needs, so the refusal comes from the damage and
    // not from a short buffer.
    std::vector<unsigned char> rgb(16 * 16 * 3);
    EXPECT_NE(spng_decode_image(ctx.get(), rgb.data(), rgb.size(), SPNG_FMT_RGB8, 0), 0);
}

TEST(PictureLibraries, LibwebpDecodesWebp) {
    const auto& webp = fixture("quadrants.webp");
    int width = 0, height = 0;
    // The call fills in width and height and returns a buffer the caller must release with
    // WebPFree, or null on failure.
    std::unique_ptr<unsigned char, decltype(&WebPFree)> rgb(
        WebPDecodeRGB(webp.data(), webp.size(), &width, &height), WebPFree);
    ASSERT_NE(rgb, nullptr);
    expectQuadrants({width, height, 3, width * 3, rgb.get()}, kRed, kGreen, kBlue, kWhite, 0);
}

TEST(PictureLibraries, LibwebpDemuxGivesAnAnimationsFirstFrame) {
    const auto& webp = fixture("animation.webp");
    WebPAnimDecoderOptions options;
    // This fills in every option with its default, so it has to come before color_mode is set.
    ASSERT_TRUE(WebPAnimDecoderOptionsInit(&options));
    options.color_mode = MODE_RGBA;
    // WebPData only points at the bytes; they must stay unchanged for as long as the decoder
    // lives.
    const WebPData data{webp.data(), webp.size()};
    std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(
        WebPAnimDecoderNew(&data, &options), WebPAnimDecoderDelete);
    ASSERT_NE(decoder, nullptr);
    WebPAnimInfo info{};
    ASSERT_TRUE(WebPAnimDecoderGetInfo(decoder.get(), &info));
    EXPECT_EQ(info.frame_count, 2u);
    ASSERT_EQ(info.canvas_width, 8u);
    ASSERT_EQ(info.canvas_height, 8u);
    std::uint8_t* rgba = nullptr;
    int timestamp = 0;
    // The frame belongs to the decoder and is valid only until the next frame is asked for or the
    // decoder is deleted, so it is not freed here.
    ASSERT_TRUE(WebPAnimDecoderGetNext(decoder.get(), &rgba, &timestamp));
    // Four bytes a pixel make rows of 32 bytes; at() leaves the alpha out.
    const Pixels frame{8, 8, 4, 8 * 4, rgba};
    expectNear(frame.at(0, 0), kRed, 0, "first frame, corner");
    expectNear(frame.at(7, 7), kRed, 0, "first frame, opposite corner");
}

TEST(PictureLibraries, LibheifDecodesHeicWithLibde265) {
    const auto& heic = fixture("quadrants.heic");
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(),
                                                                         heif_context_free);
    // The context refers to the fixture's own bytes, which must outlive it.
    ASSERT_EQ(heif_context_read_from_memory_without_copy(context.get(), heic.data(), heic.size(),
                                                         nullptr)
                  .code,
              heif_error_Ok);
    heif_image_handle* handle = nullptr;
    ASSERT_EQ(heif_context_get_primary_image_handle(context.get(), &handle).code, heif_error_Ok);
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> owned_handle(
        handle, heif_image_handle_release);
    heif_image* image = nullptr;
    // Asking for interleaved RGB makes libheif convert the decoded colours to three bytes a pixel,
    // the layout Pixels expects.
    const heif_error decoded = heif_decode_image(handle, &image, heif_colorspace_RGB,
                                                 heif_chroma_interleaved_RGB, nullptr);
    ASSERT_EQ(decoded.code, heif_error_Ok) << decoded.message;
    std::unique_ptr<heif_image, decltype(&heif_image_release)> owned_image(image,
                                                                           heif_image_release);
    // The library chooses the stride, which may be more than 16 * 3 = 48 because of padding; it
    // must not be worked out from the width.
    int stride = 0;
    const std::uint8_t* rgb = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    ASSERT_NE(rgb, nullptr);
    // Lossy, with its colour halved in resolution: near the colours, not on them.
    expectQuadrants({heif_image_get_width(image, heif_channel_interleaved),
                     heif_image_get_height(image, heif_channel_interleaved), 3, stride, rgb},
                    kRed, kGreen, kBlue, kWhite, 12);
}

// Quadrants written by TurboJPEG, turned a quarter clockwise by its lossless transform,
// and read back through libjpeg's own interface, as the authoring side uses them together.
TEST(PictureLibraries, TurbojpegTurnsLosslesslyBesideLibjpeg) {
    std::vector<unsigned char> rgb(16 * 16 * 3);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each quadrant fills exactly one 8 x 8 JPEG block, so no block holds an edge between
            // two colours that compression would blur.
            const Rgb c = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
            unsigned char* p = &rgb[(y * 16 + x) * 3];
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
        }
    }
    std::unique_ptr<void, decltype(&tjDestroy)> compressor(tjInitCompress(), tjDestroy);
    // A null pointer and a size of zero leave the allocation to TurboJPEG; the result is released
    // with tjFree.
    unsigned char* jpeg = nullptr;
    unsigned long jpeg_size = 0;
    // The pitch of 0 means rows without padding. TJSAMP_444 keeps colour at full resolution, so
    // the coding unit stays 8 x 8.
    ASSERT_EQ(tjCompress2(compressor.get(), rgb.data(), 16, 0, 16, TJPF_RGB, &jpeg, &jpeg_size,
                          TJSAMP_444, 95, 0),
              0)
        << tjGetErrorStr2(compressor.get());
    std::unique_ptr<unsigned char, decltype(&tjFree)> owned_jpeg(jpeg, tjFree);

    std::unique_ptr<void, decltype(&tjDestroy)> transformer(tjInitTransform(), tjDestroy);
    tjtransform turn{};
    turn.op = TJXOP_ROT90;
    // With this option the transform fails rather than leave partial blocks at an edge unturned;
    // 16 is a multiple of 8, so it must succeed here.
    turn.options = TJXOPT_PERFECT;
    unsigned char* turned = nullptr;
    unsigned long turned_size = 0;
    ASSERT_EQ(tjTransform(transformer.get(), jpeg, jpeg_size, 1, &turned, &turned_size, &turn, 0),
              0)
        << tjGetErrorStr2(transformer.get());
    std::unique_ptr<unsigned char, decltype(&tjFree)> owned_turned(turned, tjFree);

    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The error handler has to be in place before the decompressor is created, since creation
    // already reports through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, turned, turned_size);
    ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
    // Reading the header sets the default output colours, and starting fixes them along with the
    // output size, so the choice belongs between the two.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    std::vector<unsigned char> out(cinfo.output_width * cinfo.output_height * 3);
    // jpeg_read_scanlines moves output_scanline on, which both ends the loop and gives the next
    // row's place. All rows must be read before jpeg_finish_decompress.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &out[cinfo.output_scanline * cinfo.output_width * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // A clockwise quarter turn brings the bottom left blue to the top left, red to the top right,
    // white to the bottom left and green to the bottom right.
    expectQuadrants({width, height, 3, width * 3, out.data()}, kBlue, kRed, kWhite, kGreen, 4);
}

}  // namespace
